#pragma once
// The session's command language as one table: each form of a command with its words, what
// it does and an example. The script checker takes the number of words from it, and `help`,
// the usage after a script that does not read and the live page's box print it.
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct SessionCommandForm {
    const char* verb;
    const char* words; // what follows the verb, as the usage writes it
    size_t least;      // how many words follow: the least and the most
    size_t most;
    const char* does;
    const char* example;
};

const std::vector<SessionCommandForm>& sessionCommandForms();

// The forms of `verb`, in the table's order; none for a verb that is not a command.
std::vector<const SessionCommandForm*> formsOf(std::string_view verb);

// Every command with what it does and an example, then what a TARGET is; or, given a verb,
// only that command's forms (an unknown one says so, and lists the commands).
std::string sessionHelp(std::string_view verb = {});

} // namespace sim
