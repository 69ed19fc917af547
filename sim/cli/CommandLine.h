#pragma once
// The simulator's command line: the command words, its options, and the usage error that
// every command reports the same way (usage text on stderr, exit code 2, nothing written).
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Arguments with the options taken out. Options that take a value are named up front, so
// that a value which looks like an option ("-1") is still taken as the value; after "--" every
// argument is a word.
class CommandLine {
public:
    CommandLine(std::vector<std::string> arguments, const std::vector<std::string>& valueOptions);

    const std::vector<std::string>& words() const { return m_words; }
    std::optional<std::string> option(const std::string& name) const;

    // A usage error for any option given that `command` does not take ("defaults ... --passes").
    void checkOptionsOf(const std::string& command) const;

    // The device root: --root DIR (absolute, without a trailing '/'), or the one the build staged.
    std::filesystem::path root() const;

private:
    std::vector<std::string> m_words;
    std::map<std::string, std::string> m_options;
};

extern const char* const kUsage;

// The whole command line (argv[1...]): runs the command it names and answers the process's
// exit code, 2 after a usage error (usage on stderr), 1 after any other error (on stderr).
int runCommandLine(const std::vector<std::string>& arguments);

int runRootCommand(const CommandLine& line);
int runRunCommand(const CommandLine& line);
int runDefaultsCommand(const CommandLine& line);
int runNotifyCommand(const CommandLine& line);
int runSessionCommand(const CommandLine& line);
int runHostCommand(const CommandLine& line);
int runServeCommand(const CommandLine& line);

} // namespace sim
