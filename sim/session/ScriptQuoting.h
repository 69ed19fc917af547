#pragma once
// How a session script writes words, so that what it reads back is the same words: a word with
// anything but plain characters is written in "double quotes", where a quote, a backslash and
// every control character are escaped (\" \\ \n \r \t, \xHH for the others).
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// `word` as a script writes it (quoted only when it must be).
std::string scriptWord(std::string_view word);

// The words as one script line.
std::string scriptLine(const std::vector<std::string>& words);

// A short, printable form of outside text for an error message: control characters escaped
// as a script writes them, and anything past a few dozen bytes left out ("...").
std::string excerpt(std::string_view text);

} // namespace sim
