#include "prefs/pages/SectionPages.h"

#include "prefs/pages/LMQController.h"
#include "prefs/pages/PageSpecifiers.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <array>

namespace lumiqa {

namespace {

struct SectionPage {
    const char* className;
    const char* list;
};

constexpr std::array<SectionPage, 4> kSectionPages { {
    { "LMQHomescreenController", "Homescreen" },
    { "LMQLockscreenController", "Lockscreen" },
    { "LMQApplicationsController", "Applications" },
    { "LMQEffectsController", "Effects" },
} };

const SectionPage& pageOf(id self)
{
    // Matches by kind rather than exact class, so an instance of a subclass made at run time still
    // finds its entry.
    for (const SectionPage& page : kSectionPages)
        if (object_isKindOfClass(self, objc_getClass(page.className)))
            return page;
    return kSectionPages.front(); // only the four classes answer these messages
}

id specifiers(id self, SEL) { return loadSpecifiersOnce(self, pageOf(self).list); }

id cellForRow(id self, SEL cmd, id table, id indexPath)
{
    // Passes the table's class, not the object's own: starting the super call from a run-time
    // subclass would lead back to this method and recurse without end.
    return sectionPageCell(objc_getClass(pageOf(self).className), self, cmd, table, indexPath);
}

} // namespace

id sectionPageCell(Class cls, id self, SEL cmd, id table, id indexPath)
{
    setBackgroundColor(table, clearColor());
    return sendSuper<id(id, id)>(cls, self, cmd, table, indexPath);
}

void registerSectionPages()
{
    static const bool registered = [] {
        for (const SectionPage& page : kSectionPages)
            defineClass({
                .name = page.className,
                .superclass = paneControllerClass(),
                .methods = { { "specifiers", specifiers }, { "tableView:cellForRowAtIndexPath:", cellForRow } },
            });
        addMethods(objc_getClass("LMQEffectsController"),
            {
                { "title", paneControllerTitle },
                { "tableView:leadingSwipeActionsConfigurationForRowAtIndexPath:", paneControllerSwipeActions },
                { "tableView:trailingSwipeActionsConfigurationForRowAtIndexPath:", paneControllerSwipeActions },
            });
        return true;
    }();
    (void)registered;
}

} // namespace lumiqa
