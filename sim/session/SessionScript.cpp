#include "sim/session/SessionScript.h"

#include "sim/session/BundleIdentifier.h"
#include "sim/session/ScriptQuoting.h"
#include "sim/session/SessionCommands.h"

#include "platform/foundation/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace sim {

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

// "takes 2 words after it", "takes 1 to 2", "takes 3 or 4": what the forms of a verb allow.
std::string wordCounts(const std::vector<const SessionCommandForm*>& forms)
{
    std::string counts;
    for (size_t i = 0; i < forms.size(); ++i) {
        const SessionCommandForm& form = *forms[i];
        if (i > 0)
            counts += " or ";
        counts += std::to_string(form.least);
        if (form.most != form.least)
            counts += " to " + std::to_string(form.most);
    }
    return counts;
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
    const auto forms = formsOf(verb);
    if (forms.empty())
        throw ScriptError(command.line, "unknown command " + quoted(verb) + " (help lists the commands)");
    const size_t given = words.size() - 1;
    if (std::none_of(forms.begin(), forms.end(),
            [&](const SessionCommandForm* form) { return given >= form->least && given <= form->most; })) {
        throw ScriptError(command.line,
            verb + " takes " + wordCounts(forms) + " words after it, not " + std::to_string(given) + ": "
                + sessionHelp(verb).substr(2, sessionHelp(verb).find('\n') - 2));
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
    if (verb == "expect" && given == 3 && !words[2].empty() && words[2][0] != '/')
        throw ScriptError(command.line,
            "expect needs a JSON pointer (\"/process/...\") or TARGET PROPERTY VALUE, not " + quoted(words[2]));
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
