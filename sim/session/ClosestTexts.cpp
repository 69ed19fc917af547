/*
 * Ranks candidate names by their nearness to a written one. Both sides are lower-cased, then
 * compared by containment or edit distance; what is too far is dropped and the rest sorted.
 */
#include "sim/session/ClosestTexts.h"

#include <algorithm>
#include <cctype>

namespace sim {

namespace {

std::string folded(const std::string& text)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Levenshtein distance in a single row: after round i, row[j] is the cost of turning the first i
// characters of `a` into the first j of `b`.
size_t editDistance(const std::string& a, const std::string& b)
{
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // Keeps the previous round's value at j - 1, which the row has already overwritten by the
        // time it is needed.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({ row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1) });
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::vector<std::string> closestTexts(
    const std::string& written, const std::vector<std::string>& candidates, size_t most)
{
    const std::string wanted = folded(written);
    struct Near {
        size_t distance;
        size_t order;
        const std::string* text;
    };
    std::vector<Near> near;
    for (size_t order = 0; order < candidates.size(); ++order) {
        const std::string& candidate = candidates[order];
        if (candidate.empty()
            || std::any_of(near.begin(), near.end(), [&](const Near& n) { return *n.text == candidate; }))
            continue;
        const std::string folding = folded(candidate);
        const bool containing = folding.find(wanted) != std::string::npos || wanted.find(folding) != std::string::npos;
        // Containment counts as one slip, whatever the lengths. An empty `written` is contained in
        // every candidate, so the first `most` distinct ones come back. Otherwise 7 letters allow
        // a distance of 2, and 9 letters 3.
        const size_t distance = containing ? 1 : editDistance(wanted, folding);
        // A slip: a few letters wrong, at most a third of the name.
        if (containing || distance <= std::max<size_t>(2, wanted.size() / 3))
            near.push_back({ distance, order, &candidate });
    }
    // Stable, so equal distances stay in the order given.
    std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    std::vector<std::string> closest;
    for (size_t i = 0; i < near.size() && i < most; ++i)
        closest.push_back(*near[i].text);
    return closest;
}

std::string quotedList(const std::vector<std::string>& texts)
{
    std::string list;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            list += i + 1 == texts.size() ? " or " : ", ";
        list += "\"" + texts[i] + "\"";
    }
    return list;
}

} // namespace sim
