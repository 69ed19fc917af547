#pragma once
// The texts nearest to one a person wrote, for "did you mean ..." after a name that matched
// nothing: by edit distance, ignoring case, nearest first (then in the order given). A text
// that contains what was written, or is contained in it, counts as near.
#include <string>
#include <vector>

namespace sim {

// At most `most` of `candidates`, each once, and only those near enough to be a slip of the
// finger or a part of the name: none when nothing is.
std::vector<std::string> closestTexts(
    const std::string& written, const std::vector<std::string>& candidates, size_t most = 3);

// `texts` as a person reads them in a sentence: "A", "B" or "C".
std::string quotedList(const std::vector<std::string>& texts);

} // namespace sim
