#pragma once
// One host process of the simulated device, booted the way the device starts an app: its
// main bundle, the platform's and the host's classes, the tweak loader (so the tweak's
// initialiser runs), then its main queue until idle. One per OS process.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace sim {

class HostProcess {
public:
    // `bundleIdentifier` may be empty: a process without an identifier.
    HostProcess(std::filesystem::path deviceRoot, std::string bundleIdentifier);

    void boot();
    void runUntilIdle();

    // {"process": {"bundleIdentifier", "executable", "log", "hooks", "tweaks", "bundles"}}
    nlohmann::json report() const;

    // The executable name the device gives the app with this identifier.
    static std::string executableNameFor(const std::string& bundleIdentifier);

private:
    std::filesystem::path m_root;
    std::string m_bundleIdentifier;
    nlohmann::json m_tweaks = nlohmann::json::array();
};

} // namespace sim
