#include "tests/support/TemporaryRoot.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <stdexcept>

namespace {

std::runtime_error failure(const std::string& what, const SimProcess& process)
{
    std::ostringstream message;
    message << what << ": " << process;
    return std::runtime_error(message.str());
}

} // namespace

TemporaryRoot::TemporaryRoot()
{
    const SimProcess staged = SimProcess::run({ "root", "init", path().string() });
    if (staged.exitCode != 0)
        throw failure("root init " + path().string(), staged);
}

std::filesystem::path TemporaryRoot::hostPath(std::string_view devicePath) const
{
    while (devicePath.starts_with('/'))
        devicePath.remove_prefix(1);
    return path() / devicePath;
}

std::filesystem::path TemporaryRoot::defaultsFile(std::string_view domain) const
{
    return hostPath("/var/mobile/Library/Preferences/" + std::string(domain) + ".plist");
}

SimProcess TemporaryRoot::sim(std::vector<std::string> arguments, Simulator simulator) const
{
    arguments.push_back("--root");
    arguments.push_back(path().string());
    return SimProcess::run(arguments, simulator);
}

nlohmann::json TemporaryRoot::runHost(const std::string& bundleIdentifier) const
{
    const SimProcess process = sim({ "run", bundleIdentifier, "--json", "-" });
    if (process.exitCode != 0)
        throw failure("run \"" + bundleIdentifier + "\"", process);
    return process.json().at("process");
}

void TemporaryRoot::writeSetting(const std::string& key, const std::string& type, const std::string& value) const
{
    const SimProcess process = sim({ "defaults", "write", "com.dravik.lumiqa", key, type, value });
    if (process.exitCode != 0)
        throw failure("defaults write " + key, process);
}
