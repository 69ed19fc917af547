#pragma once
// The device root of a test, a fixture or a whole test binary: a scratch folder (removed with
// everything in it when the object goes) that starts empty, staged by `lumiqa-sim root init`, or
// as a copy of the root the build staged without its settings; or the build's root itself, read
// only. Simulator runs made through it are pointed at it with --root; with RootUse::ThisProcess
// it is also this process's device root while it lives (the system version read afresh and the
// system log cleared as it starts; the previous root back when it goes). So tests never touch
// the root the build staged, nor each other's.
#include "tests/support/ScratchFolder.h"
#include "tests/support/SimProcess.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class RootContents {
    Staged, // a fresh root of `lumiqa-sim root init`: the tweak, the pane, the hosts' bundles, no settings
    Empty,
    CopyOfBuild, // a copy of the root the build staged, its settings left out (no simulator run)
    Build,       // the root the build staged itself, read only: no folder of its own
};

enum class RootUse { ChildProcesses, ThisProcess };

struct RootOptions {
    RootContents contents { RootContents::Staged };
    RootUse use { RootUse::ChildProcesses };
    // The scratch folder's name begins with it ("lumiqa-root" -> /tmp/lumiqa-root-Ab12Cd).
    const char* stem { "lumiqa-root" };
};

class TemporaryRoot {
public:
    // Makes the root; throws with the CLI's output when staging fails.
    explicit TemporaryRoot(RootOptions options = {});
    ~TemporaryRoot();
    TemporaryRoot(const TemporaryRoot&) = delete;
    TemporaryRoot& operator=(const TemporaryRoot&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // A path inside the root's folder: root / "var/mobile".
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return m_path / relative; }

    // The host file behind a device path ("/var/mobile/x" -> "<root>/var/mobile/x").
    std::filesystem::path hostPath(std::string_view devicePath) const;

    // The file in which the defaults domain `domain` is kept.
    std::filesystem::path defaultsFile(std::string_view domain) const;

    // Writes `bytes` as the file at `devicePath`, making its folders.
    void writeFile(std::string_view devicePath, std::string_view bytes) const;

    // Runs the simulator with `arguments` followed by --root <this root>.
    SimProcess sim(std::vector<std::string> arguments, Simulator simulator = Simulator::Shipped) const;

    // Boots the host process with `bundleIdentifier` ("" for none) and returns the "process"
    // object of its JSON report; throws with the output when the run fails.
    nlohmann::json runHost(const std::string& bundleIdentifier) const;

    // Writes one setting of the tweak's domain through the CLI; throws when the write fails.
    void writeSetting(const std::string& key, const std::string& type, const std::string& value) const;

private:
    std::optional<ScratchFolder> m_folder;
    std::filesystem::path m_path;
    // This process's root before, while it uses this one.
    std::optional<std::filesystem::path> m_previous;
};
