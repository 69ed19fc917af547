#pragma once
// A session script: plain text, one command a line, `#` starting a comment, words split at
// blanks with "double quotes" keeping blanks (and the escapes \" \\ \n \r \t \xHH inside them;
// ScriptQuoting writes words so). The whole text is checked before anything runs: an unknown
// command, a wrong number of words, a word that is not UTF-8, a process that is not a bundle
// identifier or a number that does not read is a ScriptError naming its line.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

struct ScriptCommand {
    int line { 0 };                 // 1-based line of the script
    std::vector<std::string> words; // the command word first
    const std::string& verb() const { return words.front(); }
};

struct ScriptError : std::runtime_error {
    ScriptError(int line, const std::string& message);
    int line;
};

// The longest `wait`: a day of the device's time.
constexpr double kMaxWaitSeconds = 86400;

// Splits one line into words (comment dropped); throws ScriptError for an open quote.
std::vector<std::string> scriptWords(const std::string& text, int line);

// A number word of a command (finite), or nothing when it does not read as one.
std::optional<double> scriptNumber(const std::string& text);

// Checks one command's shape: its verb and the number and form of its words.
void checkScriptCommand(const ScriptCommand& command);

// Every command of `text`, each checked; blank and comment lines are left out.
std::vector<ScriptCommand> parseScript(const std::string& text);

} // namespace sim
