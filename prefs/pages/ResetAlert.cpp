/*
 * Builds a two-button alert and hands the "Yes" choice back to the caller through a function; the
 * clearing itself is left to that function.
 */
#include "prefs/pages/ResetAlert.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/NSString.h"

#include <utility>

namespace lumiqa {

namespace {

// UIKit's value for a centred alert; 0 would be an action sheet.
constexpr long kAlertStyle = 1;
constexpr long kDefaultActionStyle = 0;

id alertAction(const char* title, id handler)
{
    return send<id(id, long, id)>(objc_getClass("UIAlertAction"), SEL_("actionWithTitle:style:handler:"), NSStr(title),
        kDefaultActionStyle, handler);
}

} // namespace

void presentResetAlert(id page, std::function<void()> onYes)
{
    id alert = send<id(id, id, long)>(objc_getClass("UIAlertController"),
        SEL_("alertControllerWithTitle:message:preferredStyle:"), NSStr("Reset Settings"),
        NSStr("\n All settings will be restored to default and device will respring. Continue?"), kAlertStyle);
    send<void(id)>(alert, SEL_("addAction:"), alertAction("No", nullptr));
    // The callback is moved into the block, so it outlives this call, which returns before the
    // user answers.
    send<void(id)>(
        alert, SEL_("addAction:"), alertAction("Yes", makeObjectBlock([onYes = std::move(onYes)](id) { onYes(); })));
    send<void(id, bool, id)>(page, SEL_("presentViewController:animated:completion:"), alert, true, nullptr);
}

} // namespace lumiqa
