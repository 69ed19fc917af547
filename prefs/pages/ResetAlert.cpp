#include "prefs/pages/ResetAlert.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/ControllerMessages.h"

#include <utility>

namespace lumiqa {

namespace {

// UIKit's value for a centred alert; 0 would be an action sheet.
constexpr long kAlertStyle = 1;
constexpr long kDefaultActionStyle = 0;

id alertAction(const char* title, id handler)
{
    return alertActionWithTitle(NSStr(title), kDefaultActionStyle, handler);
}

} // namespace

void presentResetAlert(id page, std::function<void()> onYes)
{
    id alert = alertControllerWithTitle(NSStr("Reset Settings"),
        NSStr("\n All settings will be restored to default and device will respring. Continue?"), kAlertStyle);
    addAction(alert, alertAction("No", nullptr));
    addAction(alert, alertAction("Yes", makeObjectBlock([onYes = std::move(onYes)](id) { onYes(); })));
    presentViewController(page, alert, true, nullptr);
}

} // namespace lumiqa
