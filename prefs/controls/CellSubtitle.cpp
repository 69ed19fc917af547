#include "prefs/controls/CellSubtitle.h"

#include "prefs/controls/ListedValues.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"

namespace lumiqa {

id specifierProperty(id specifier, const char* key)
{
    return objectForKey(send<id()>(specifier, SEL_("properties")), NSStr(key));
}

void showSubtitle(id cell, id specifier, const char* linesKey, long absentLines, ZeroLines zero)
{
    id label = detailTextLabelOf(cell);
    id subtitle = specifierProperty(specifier, "subtitle");
    setText(label, isNSString(subtitle) ? subtitle : NSStr(""));
    long count = listedInteger(specifierProperty(specifier, linesKey)).value_or(absentLines);
    if (count == 0 && zero == ZeroLines::MeansAbsent)
        count = absentLines;
    setNumberOfLines(label, count);
}

void showSubtitleColour(id cell) { setTextColor(detailTextLabelOf(cell), secondaryLabelColor()); }

} // namespace lumiqa
