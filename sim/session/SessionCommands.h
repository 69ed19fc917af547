#pragma once
// The session's command language as one table: each form of a command with its words and
// their kinds, what it does, an example, and how it is carried out: by the session itself, or
// by the host process it names, sent a request made of its words. The script checker takes the
// number and the kinds of the words from it, the session carries commands out by it, and
// `help`, the usage after a script that does not read and the live page's box print it.
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// What a word after the verb is: how the script checker reads it, and how it is sent.
enum class WordKind {
    Process,   // a bundle identifier
    Target,    // a TARGET (see the help)
    Points,    // a number of points
    Seconds,   // a number of seconds, 0 to kMaxWaitSeconds
    Direction, // left or right
    File,      // a path, not empty; sent to a host as an absolute path
    Text,      // any text
    Pointer,   // a JSON pointer ("/process/executable"; empty for the whole report)
    Post,      // the word post
    ToolWord,  // a word for the command-line tool, which takes no NUL character
};

// A word of a form and the field of the host request it is sent as (none: not sent).
struct CommandWord {
    WordKind kind;
    const char* field { nullptr };
};

// Who carries a form out: the session on its own, or the host process of its first word.
enum class SessionStep {
    Launch,
    Quit,
    CommandLineTool,
    Wait,
    ExpectOfReport,
    ExpectOfTarget,
    AskHost,
};

// What the session makes of a host's reply: a line with what the host said, the report
// written out, or the inspected entry printed.
enum class HostReply { Said, Report, Entry };

struct SessionCommandForm {
    const char* verb;
    const char* words; // what follows the verb, as the usage writes it
    size_t least;      // how many words follow: the least and the most
    size_t most;
    const char* does;
    const char* example;
    // The kinds of the words after the verb; the last one stands for any further words.
    std::vector<CommandWord> kinds;
    SessionStep step { SessionStep::AskHost };
    const char* hostOp { nullptr }; // the request's "op" for AskHost
    HostReply reply { HostReply::Said };
};

const std::vector<SessionCommandForm>& sessionCommandForms();

// The forms of `verb`, in the table's order; none for a verb that is not a command.
std::vector<const SessionCommandForm*> formsOf(std::string_view verb);

// The form of `verb` that takes `count` words after it; none when no form does.
const SessionCommandForm* formFor(std::string_view verb, size_t count);

// The kind of the word at `index` (0 for the first after the verb) of `form`.
const CommandWord& wordOf(const SessionCommandForm& form, size_t index);

// Every command with what it does and an example, then what a TARGET is; or, given a verb,
// only that command's forms (an unknown one says so, and lists the commands).
std::string sessionHelp(std::string_view verb = {});

} // namespace sim
