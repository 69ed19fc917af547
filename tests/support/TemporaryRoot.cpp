/*
 * Prepares a device root on the host's file system and runs the simulator CLI against it. The
 * constructor settles the path, fills it, and only then points this process at it if asked; the
 * destructor points the process back before the scratch folder is removed. runHost and
 * writeSetting both go through sim() and turn a nonzero exit into an exception that carries the
 * child's output.
 */
#include "tests/support/TemporaryRoot.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/SystemVersion.h"

#include <nlohmann/json.hpp>

#include <fstream>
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

TemporaryRoot::TemporaryRoot(RootOptions options)
{
    namespace fs = std::filesystem;
    // m_folder stays empty for Build, so nothing is deleted when the object goes and the build's
    // root survives.
    if (options.contents == RootContents::Build) {
        m_path = LUMIQA_DEFAULT_ROOT;
    } else {
        m_folder.emplace(options.stem);
        m_path = m_folder->path();
    }
    switch (options.contents) {
    case RootContents::Staged: {
        // Calls SimProcess::run directly because `root init` takes the folder as its own argument,
        // while sim() would append --root.
        const SimProcess staged = SimProcess::run({ "root", "init", m_path.string() });
        if (staged.exitCode != 0)
            throw failure("root init " + m_path.string(), staged);
        break;
    }
    case RootContents::CopyOfBuild:
        fs::copy(LUMIQA_DEFAULT_ROOT, m_path, fs::copy_options::recursive);
        fs::remove_all(m_path / "var/mobile/Library/Preferences");
        // Made again empty, so the copy still has the folder that defaultsFile() points into.
        fs::create_directories(m_path / "var/mobile/Library/Preferences");
        break;
    case RootContents::Empty:
    case RootContents::Build: break;
    }
    if (options.use == RootUse::ThisProcess) {
        // Saved before setRoot overwrites it. Having a value also tells the destructor that there
        // is a root to put back.
        m_previous = device::root();
        device::setRoot(m_path);
        device::reloadSystemVersionForTesting();
        device::clearSystemLogForTesting();
    }
}

TemporaryRoot::~TemporaryRoot()
{
    // Members are destroyed after this body, so the process has left the folder before m_folder
    // goes. Roots that overlap in one process must end in reverse order, or an older path is put
    // back too early.
    if (m_previous) {
        device::setRoot(*m_previous);
        device::reloadSystemVersionForTesting();
    }
}

std::filesystem::path TemporaryRoot::hostPath(std::string_view devicePath) const
{
    // Joining a path with an absolute one drops the left side: root / "/var/mobile" would be
    // "/var/mobile" on the host. Removing the leading slashes keeps the result under the root.
    while (devicePath.starts_with('/'))
        devicePath.remove_prefix(1);
    return path() / devicePath;
}

std::filesystem::path TemporaryRoot::defaultsFile(std::string_view domain) const
{
    return hostPath("/var/mobile/Library/Preferences/" + std::string(domain) + ".plist");
}

void TemporaryRoot::writeFile(std::string_view devicePath, std::string_view bytes) const
{
    const std::filesystem::path file = hostPath(devicePath);
    std::filesystem::create_directories(file.parent_path());
    // An existing file is replaced, and the temporary stream closes at the end of the statement,
    // so the bytes are out before the caller goes on.
    std::ofstream(file, std::ios::binary) << bytes;
}

SimProcess TemporaryRoot::sim(std::vector<std::string> arguments, Simulator simulator) const
{
    arguments.push_back("--root");
    arguments.push_back(path().string());
    return SimProcess::run(arguments, simulator);
}

nlohmann::json TemporaryRoot::runHost(const std::string& bundleIdentifier) const
{
    // "--json -" sends the report to standard output, which is where json() reads it from.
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
