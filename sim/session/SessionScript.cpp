/*
 * Turns script text into checked commands. parseScript cuts the text into lines, scriptWords cuts
 * a line into words and resolves quotes and escapes, and checkScriptCommand holds the words
 * against the command table: first their encoding, then the verb, then their number, then their
 * kinds. The first problem ends the parse with a ScriptError, so a caller gets either the whole
 * script or none of it. Numbers are only tested here, not stored; the command keeps its words as
 * text.
 */
#include "sim/session/SessionScript.h"

#include "sim/session/BundleIdentifier.h"
#include "sim/session/ScriptQuoting.h"
#include "sim/session/SessionCommands.h"

#include "platform/foundation/HexDigit.h"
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

// The escape that starts after a backslash at `at` inside quotes, added to `word`; answers
// where reading goes on. A backslash before anything else is kept as it stands.
size_t readEscape(const std::string& text, size_t at, std::string& word)
{
    // A backslash that ends the line is kept; the caller's loop then stops with the quote still
    // open and throws.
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
        // Both digits must be there: \x41 gives 4 * 16 + 1 = 65, the letter A, while \x4 followed
        // by the closing quote falls through and stays as written. Each escape adds one byte, so a
        // character outside ASCII takes several, and checkScriptCommand turns away bytes that do
        // not join up to UTF-8.
        if (at + 2 < text.size() && hexDigitValue(text[at + 1]) >= 0 && hexDigitValue(text[at + 2]) >= 0) {
            word += static_cast<char>(hexDigitValue(text[at + 1]) * 16 + hexDigitValue(text[at + 2]));
            return at + 3;
        }
        break;
    default: break;
    }
    // `at` is returned without moving on, so the character after the backslash is read next as an
    // ordinary one: \q stays \q.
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
        // Only a # at the start of a word opens a comment; in a#b, or inside quotes, it is an
        // ordinary character.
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
                // The escape is read here, before the loop sees the next character, so an escaped
                // quote does not end the word.
                if (inside == '\\')
                    at = readEscape(text, at, word);
                else
                    word += inside;
            }
            if (!closed)
                throw ScriptError(line, "a quote is not closed");
        } else {
            // A quote in the middle of a bare word has no special meaning: a"b c" gives the two
            // words a"b and c".
            while (at < text.size() && !isBlank(text[at]))
                word += text[at++];
        }
        // Reached for an empty pair of quotes too, so "" is a word of its own and counts towards
        // the number of words. A closing quote ends the word even with no blank after it: "a"b
        // gives a and b.
        words.push_back(std::move(word));
    }
    return words;
}

std::optional<double> scriptNumber(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word has to be used up, so "5px" is no number. from_chars takes "-200" and "1e3"
    // but no leading plus or blank; it also reads "inf" and "nan", which the last test refuses.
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

std::string quoted(const std::string& word) { return "\"" + excerpt(word) + "\""; }

namespace {

// The usage of a form's words by name: "DX" and "DY" of "ID TARGET DX DY".
std::vector<std::string> usageWords(const SessionCommandForm& form)
{
    std::vector<std::string> names;
    std::istringstream usage(form.words);
    for (std::string name; usage >> name;)
        names.push_back(name);
    return names;
}

// Why the words of `kind` in `command` do not read as that kind; none when they do. Every word
// of the kind is named in one message ("drag needs DX and DY in points, not ...").
std::optional<std::string> kindProblem(const ScriptCommand& command, const SessionCommandForm& form, WordKind kind)
{
    const std::string& verb = command.verb();
    std::vector<size_t> at;
    // Index 0 is the verb, so word `index` of the command is word `index - 1` of the form. The
    // form must be the one formFor chose for this number of words.
    for (size_t index = 1; index < command.words.size(); ++index) {
        if (wordOf(form, index - 1).kind == kind)
            at.push_back(index);
    }
    if (at.empty())
        return std::nullopt;
    const auto& words = command.words;
    const std::string& first = words[at.front()];
    switch (kind) {
    case WordKind::Process:
        if (first.empty())
            return verb + " needs a process identifier";
        return bundleIdentifierProblem(first);
    case WordKind::Points: {
        // Unlike most kinds, every word of this one is tested, and a single bad one puts them all
        // in the message: `drag ID T 5 x` is told it needs DX and DY, not "5" "x".
        if (std::all_of(at.begin(), at.end(), [&](size_t index) { return scriptNumber(words[index]).has_value(); }))
            return std::nullopt;
        // This relies on the usage having one name for each word, in the same order: for `drag`,
        // DX is names[2] and belongs to words[3].
        const std::vector<std::string> names = usageWords(form);
        std::string named, given;
        for (size_t index : at) {
            named += (named.empty() ? "" : " and ") + names[index - 1];
            given += (given.empty() ? "" : " ") + quoted(words[index]);
        }
        return verb + " needs " + named + " in points, not " + given;
    }
    case WordKind::Seconds:
        if (const auto seconds = scriptNumber(first); seconds && *seconds >= 0 && *seconds <= kMaxWaitSeconds)
            return std::nullopt;
        return verb + " needs a number of seconds (0 to " + std::to_string(int(kMaxWaitSeconds)) + "), not "
            + quoted(first);
    case WordKind::Direction:
        if (first == "left" || first == "right")
            return std::nullopt;
        return verb + " goes left or right, not " + quoted(first);
    case WordKind::File:
        if (!first.empty())
            return std::nullopt;
        return verb + " needs a FILE";
    case WordKind::Pointer:
        // Three words after `expect` select the pointer form, so `expect ID Dock on`, with its
        // PROPERTY left out, ends up here; that is why the message names the other form as well.
        // An empty pointer passes and means the whole report.
        if (first.empty() || first[0] == '/')
            return std::nullopt;
        return verb + " needs a JSON pointer (\"/process/...\") or TARGET PROPERTY VALUE, not " + quoted(first);
    case WordKind::Post:
        if (first == "post")
            return std::nullopt;
        return verb + " takes: " + form.words;
    case WordKind::ToolWord:
        // The command-line tool takes its words as C strings, which end at a NUL.
        if (std::none_of(words.begin(), words.end(), [](const auto& word) { return word.find('\0') != word.npos; }))
            return std::nullopt;
        return verb + " takes no NUL character in its words";
    case WordKind::Target:
    case WordKind::Text: return std::nullopt;
    }
    return std::nullopt;
}

// The order the kinds are checked in: the process first, and a NUL before what a word says.
constexpr WordKind kCheckedKinds[] = { WordKind::Process, WordKind::ToolWord, WordKind::Seconds, WordKind::Points,
    WordKind::Direction, WordKind::Post, WordKind::Pointer, WordKind::File };

} // namespace

// The command must have at least one word: verb() reads the first, and the count below subtracts
// it. parseScript skips empty lines before it calls this.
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
    const SessionCommandForm* form = formFor(verb, given);
    if (!form) {
        // The end of the message is the first line of the verb's help without its indent of two.
        // For `expect` with 2 words the counts read "3 or 4", but only the first form's usage
        // follows.
        throw ScriptError(command.line,
            verb + " takes " + wordCounts(forms) + " words after it, not " + std::to_string(given) + ": "
                + sessionHelp(verb).substr(2, sessionHelp(verb).find('\n') - 2));
    }
    for (const WordKind kind : kCheckedKinds) {
        if (const auto problem = kindProblem(command, *form, kind))
            throw ScriptError(command.line, *problem);
    }
}

std::vector<ScriptCommand> parseScript(const std::string& text)
{
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string lineText;
    int line = 0;
    // Lines are cut before quotes are read, so a quoted word cannot run over a line end; a line
    // break inside a word is written \n. Skipped lines are counted too, which keeps the numbers in
    // errors those of the script.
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
