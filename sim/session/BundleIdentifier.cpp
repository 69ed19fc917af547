/*
 * Checks a text against the rules for a bundle identifier and answers the first one it breaks as a
 * sentence for a person, or nothing when it keeps them all. The empty text is refused early,
 * because front() and back() further down need at least one character.
 */
#include "sim/session/BundleIdentifier.h"

#include "sim/session/ScriptQuoting.h"

namespace sim {

namespace {

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

} // namespace

std::optional<std::string> bundleIdentifierProblem(std::string_view identifier)
{
    const std::string named = "\"" + excerpt(identifier) + "\"";
    if (identifier.empty())
        return "a bundle identifier is not empty";
    if (identifier.size() > kMaxBundleIdentifierLength)
        return "a bundle identifier has at most " + std::to_string(kMaxBundleIdentifierLength) + " characters";
    for (const char c : identifier) {
        if (!isNameCharacter(c))
            return named + " is not a bundle identifier (letters, digits, '-' and '.' only)";
    }
    if (identifier.front() == '-')
        return named + " is not a bundle identifier (it starts with '-')";
    // ".a", "a." and "a..b" each leave an empty part and stop here.
    if (identifier.front() == '.' || identifier.back() == '.' || identifier.find("..") != std::string_view::npos)
        return named + " is not a bundle identifier (a part between dots is empty)";
    return std::nullopt;
}

} // namespace sim
