/*
 * Turns script text into checked commands. parseScript() counts lines, scriptWords() splits each
 * one, and checkScriptCommand() holds the words against the table in arities() and then against
 * the verb's own rules. The first mistake throws ScriptError, so a caller gets either the whole
 * script or nothing. The checks let later code index the words and convert the numbers without
 * testing them again.
 */
#include "sim/session/SessionScript.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace sim {

// Written by hand beside the table in arities(): a new or changed command has to be entered in
// both.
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

// `tap ID "Sign in" # now` gives tap, ID and Sign in. Quotes and # have a meaning only where a
// word begins: a#b is one word, and a quote in the middle of a bare word is an ordinary character.
// A closing quote ends the word, so "ab"cd gives two.
std::vector<std::string> scriptWords(const std::string& text, int line)
{
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        // Counting the carriage return as a blank keeps it out of the last word when lines end in
        // CR LF.
        if (c == ' ' || c == '\t' || c == '\r') {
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
                // Other backslashes stay as written, so \n inside quotes is two characters.
                if (inside == '\\' && at < text.size() && (text[at] == '"' || text[at] == '\\'))
                    word += text[at++];
                else
                    word += inside;
            }
            if (!closed)
                throw ScriptError(line, "a quote is not closed");
        } else {
            while (at < text.size() && text[at] != ' ' && text[at] != '\t' && text[at] != '\r')
                word += text[at++];
        }
        // A pair of quotes with nothing between them still adds an empty word, which
        // checkScriptCommand() has to consider.
        words.push_back(std::move(word));
    }
    return words;
}

namespace {

bool readsAsNumber(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be used up, so 5s is refused, as is +5, which from_chars does not take.
    // The words inf and nan do parse, and isfinite turns them away.
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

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

// Needs at least the command word: verb() reads the first word, and the count below subtracts one
// from the size.
void checkScriptCommand(const ScriptCommand& command)
{
    const auto& words = command.words;
    const auto found = arities().find(command.verb());
    if (found == arities().end())
        throw ScriptError(command.line, "unknown command \"" + command.verb() + "\"");
    const size_t given = words.size() - 1;
    // The count is checked before any single word, so the indexes further down stay in range.
    if (given < found->second.least || given > found->second.most) {
        std::ostringstream wanted;
        wanted << command.verb() << " takes ";
        if (found->second.least == found->second.most)
            wanted << found->second.least;
        else
            wanted << found->second.least << " to " << found->second.most;
        wanted << " words after it, not " << given;
        throw ScriptError(command.line, wanted.str());
    }
    // For the verbs not excluded here, the first word is the process identifier, and a quoted ""
    // could leave it empty.
    if (given >= 1 && command.verb() != "defaults" && command.verb() != "notify" && command.verb() != "wait"
        && words[1].empty()) {
        throw ScriptError(command.line, command.verb() + " needs a process identifier");
    }
    const std::string& verb = command.verb();
    // stod runs only once the word is known to be a number. Time cannot go back, whereas the
    // distances of a drag may be negative.
    if (verb == "wait" && (!readsAsNumber(words[1]) || std::stod(words[1]) < 0))
        throw ScriptError(command.line, "wait needs a number of seconds (0 or more), not \"" + words[1] + "\"");
    if (verb == "drag" && (!readsAsNumber(words[3]) || !readsAsNumber(words[4])))
        throw ScriptError(
            command.line, "drag needs DX and DY in points, not \"" + words[3] + "\" \"" + words[4] + "\"");
    if (verb == "swipe" && words[3] != "left" && words[3] != "right")
        throw ScriptError(command.line, "swipe goes left or right, not \"" + words[3] + "\"");
    if (verb == "notify" && words[1] != "post")
        throw ScriptError(command.line, "notify takes: post NAME");
    // An empty pointer is let through, as it stands for the whole document in JSON Pointer.
    if (verb == "expect" && !words[2].empty() && words[2][0] != '/')
        throw ScriptError(command.line, "expect needs a JSON pointer (\"/process/...\"), not \"" + words[2] + "\"");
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
