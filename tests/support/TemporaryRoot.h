#pragma once
// A fresh device root for one test or one test suite: a scratch folder staged by
// `lumiqa-sim root init`, and removed with everything in it when the object goes.
// Every CLI run made through it is pointed at this root with --root, so tests never touch the
// root that the build staged, nor each other's.
#include "tests/support/ScratchFolder.h"
#include "tests/support/SimProcess.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TemporaryRoot {
public:
    // Stages the root; throws with the CLI's output when staging fails.
    TemporaryRoot();

    const std::filesystem::path& path() const { return m_folder.path(); }

    // The host file behind a device path ("/var/mobile/x" -> "<root>/var/mobile/x").
    std::filesystem::path hostPath(std::string_view devicePath) const;

    // The file in which the defaults domain `domain` is kept.
    std::filesystem::path defaultsFile(std::string_view domain) const;

    // Runs the simulator with `arguments` followed by --root <this root>.
    SimProcess sim(std::vector<std::string> arguments, Simulator simulator = Simulator::Shipped) const;

    // Boots the host process with `bundleIdentifier` ("" for none) and returns the "process"
    // object of its JSON report; throws with the output when the run fails.
    nlohmann::json runHost(const std::string& bundleIdentifier) const;

    // Writes one setting of the tweak's domain through the CLI; throws when the write fails.
    void writeSetting(const std::string& key, const std::string& type, const std::string& value) const;

private:
    ScratchFolder m_folder { "lumiqa-root" };
};
