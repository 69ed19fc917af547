#include "sim/session/SessionScript.h"

#include "sim/session/BundleIdentifier.h"
#include "sim/session/ScriptQuoting.h"

#include "platform/foundation/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace sim {

const char* const kSessionCommands = R"(  launch ID [URL]          start the host process ID (opening URL)
  quit ID                  end it
  tap ID TARGET            a tap on TARGET
  toggle ID TARGET         a tap on the switch of the row TARGET
  drag ID TARGET DX DY     a drag from TARGET by DX, DY points
  swipe ID TARGET left|right
  press ID TARGET          a long press
  type ID TEXT             types TEXT into the text field being edited
  back ID                  the back button of the navigation bar
  alert ID BUTTON          the alert's button titled BUTTON
  defaults ...             as lumiqa-sim defaults
  notify post NAME         posts a Darwin notification
  wait SECONDS             runs every process's clock that long
  layout ID                one layout pass over the process's windows
  png ID FILE              draws the process's screen into FILE
  dump ID FILE             writes the process's report as JSON to FILE (- for the output)
  expect ID POINTER VALUE  stops with exit 1 unless the report's value at the JSON POINTER is VALUE
TARGET: a label's, button's or row's visible text, a view id of the dump, or @X,Y in points.
)";

ScriptError::ScriptError(int lineNumber, const std::string& message)
    : std::runtime_error("line " + std::to_string(lineNumber) + ": " + message)
    , line(lineNumber)
{
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The escape that starts after a backslash at `at` inside quotes, added to `word`; answers
// where reading goes on. A backslash before anything else is kept as it stands.
size_t readEscape(const std::string& text, size_t at, std::string& word)
{
    if (at >= text.size()) {
        word += '\\';
        return at;
    }
    switch (text[at]) {
    case '"':
    case '\\': word += text[at]; return at + 1;
    case 'n': word += '\n'; return at + 1;
    case 'r': word += '\r'; return at + 1;
    case 't': word += '\t'; return at + 1;
    case 'x':
        if (at + 2 < text.size() && hexDigit(text[at + 1]) >= 0 && hexDigit(text[at + 2]) >= 0) {
            word += static_cast<char>(hexDigit(text[at + 1]) * 16 + hexDigit(text[at + 2]));
            return at + 3;
        }
        break;
    default: break;
    }
    word += '\\';
    return at;
}

} // namespace

std::vector<std::string> scriptWords(const std::string& text, int line)
{
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (isBlank(c)) {
            ++at;
            continue;
        }
        if (c == '#')
            break;
        std::string word;
        if (c == '"') {
            ++at;
            bool closed = false;
            while (at < text.size()) {
                const char inside = text[at++];
                if (inside == '"') {
                    closed = true;
                    break;
                }
                if (inside == '\\')
                    at = readEscape(text, at, word);
                else
                    word += inside;
            }
            if (!closed)
                throw ScriptError(line, "a quote is not closed");
        } else {
            while (at < text.size() && !isBlank(text[at]))
                word += text[at++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::optional<double> scriptNumber(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

// How many words follow each command word: the least and the most.
struct Arity {
    size_t least;
    size_t most;
};

const std::map<std::string, Arity>& arities()
{
    static const std::map<std::string, Arity> table {
        { "launch", { 1, 2 } },
        { "quit", { 1, 1 } },
        { "tap", { 2, 2 } },
        { "toggle", { 2, 2 } },
        { "drag", { 4, 4 } },
        { "swipe", { 3, 3 } },
        { "press", { 2, 2 } },
        { "type", { 2, 2 } },
        { "back", { 1, 1 } },
        { "alert", { 2, 2 } },
        { "defaults", { 1, 64 } },
        { "notify", { 2, 2 } },
        { "wait", { 1, 1 } },
        { "layout", { 1, 1 } },
        { "png", { 2, 2 } },
        { "dump", { 2, 2 } },
        { "expect", { 3, 3 } },
    };
    return table;
}

} // namespace

// The verbs whose first word is the process they act on.
bool takesProcess(const std::string& verb) { return verb != "defaults" && verb != "notify" && verb != "wait"; }

std::string quoted(const std::string& word) { return "\"" + excerpt(word) + "\""; }

void checkScriptCommand(const ScriptCommand& command)
{
    const auto& words = command.words;
    for (const std::string& word : words) {
        if (!device::isValidUtf8(word))
            throw ScriptError(command.line, "a word is not UTF-8 text: " + quoted(word));
    }
    const std::string& verb = command.verb();
    const auto found = arities().find(verb);
    if (found == arities().end())
        throw ScriptError(command.line, "unknown command " + quoted(verb));
    const size_t given = words.size() - 1;
    if (given < found->second.least || given > found->second.most) {
        std::ostringstream wanted;
        wanted << verb << " takes ";
        if (found->second.least == found->second.most)
            wanted << found->second.least;
        else
            wanted << found->second.least << " to " << found->second.most;
        wanted << " words after it, not " << given;
        throw ScriptError(command.line, wanted.str());
    }
    if (takesProcess(verb)) {
        if (words[1].empty())
            throw ScriptError(command.line, verb + " needs a process identifier");
        if (const auto problem = bundleIdentifierProblem(words[1]))
            throw ScriptError(command.line, *problem);
    }
    // The command-line tool takes its words as C strings, which end at a NUL.
    if ((verb == "defaults" || verb == "notify")
        && std::any_of(words.begin(), words.end(), [](const auto& word) { return word.find('\0') != word.npos; }))
        throw ScriptError(command.line, verb + " takes no NUL character in its words");
    if (verb == "wait") {
        const auto seconds = scriptNumber(words[1]);
        if (!seconds || *seconds < 0 || *seconds > kMaxWaitSeconds)
            throw ScriptError(command.line,
                "wait needs a number of seconds (0 to " + std::to_string(int(kMaxWaitSeconds)) + "), not "
                    + quoted(words[1]));
    }
    if (verb == "drag" && (!scriptNumber(words[3]) || !scriptNumber(words[4])))
        throw ScriptError(
            command.line, "drag needs DX and DY in points, not " + quoted(words[3]) + " " + quoted(words[4]));
    if (verb == "swipe" && words[3] != "left" && words[3] != "right")
        throw ScriptError(command.line, "swipe goes left or right, not " + quoted(words[3]));
    if (verb == "notify" && words[1] != "post")
        throw ScriptError(command.line, "notify takes: post NAME");
    if (verb == "expect" && !words[2].empty() && words[2][0] != '/')
        throw ScriptError(command.line, "expect needs a JSON pointer (\"/process/...\"), not " + quoted(words[2]));
    if ((verb == "png" || verb == "dump") && words[2].empty())
        throw ScriptError(command.line, verb + " needs a FILE");
}

std::vector<ScriptCommand> parseScript(const std::string& text)
{
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string lineText;
    int line = 0;
    while (std::getline(lines, lineText)) {
        ++line;
        ScriptCommand command { line, scriptWords(lineText, line) };
        if (command.words.empty())
            continue;
        checkScriptCommand(command);
        commands.push_back(std::move(command));
    }
    return commands;
}

} // namespace sim
