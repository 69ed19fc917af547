/*
 * Turns a stored value into a real or an integer after checking its kind, giving nullopt for other
 * kinds.
 */
#include "prefs/controls/ListedValues.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"

namespace lumiqa {

namespace {

bool readsAsNumber(id value) { return isNSNumber(value) || isNSString(value); }

} // namespace

std::optional<double> listedReal(id value)
{
    if (!readsAsNumber(value))
        return std::nullopt;
    return doubleValueOf(value);
}

std::optional<long> listedInteger(id value)
{
    if (!readsAsNumber(value))
        return std::nullopt;
    // A fraction is cut off, not rounded: the text "2.7" reads as 2.
    return integerValueOf(value);
}

} // namespace lumiqa
