#include "tests/support/TemporaryRoot.h"

#include <cstdlib>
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
    const char* folder = std::getenv("TMPDIR");
    std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/lumiqa-root-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed for " + pattern);
    m_path = pattern;
    const SimProcess staged = SimProcess::run({ "root", "init", m_path.string() });
    if (staged.exitCode != 0) {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
        throw failure("root init " + m_path.string(), staged);
    }
}

TemporaryRoot::~TemporaryRoot()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TemporaryRoot::hostPath(std::string_view devicePath) const
{
    while (devicePath.starts_with('/'))
        devicePath.remove_prefix(1);
    return m_path / devicePath;
}

std::filesystem::path TemporaryRoot::defaultsFile(std::string_view domain) const
{
    return hostPath("/var/mobile/Library/Preferences/" + std::string(domain) + ".plist");
}

SimProcess TemporaryRoot::sim(std::vector<std::string> arguments) const
{
    arguments.push_back("--root");
    arguments.push_back(m_path.string());
    return SimProcess::run(arguments);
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
