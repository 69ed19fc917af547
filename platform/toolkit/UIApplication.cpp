/*
 * Defines the UIApplication class and the functions behind its messages. The one application and
 * its delegate live in function-local statics, while windows are read afresh from
 * device::allWindows() on each call. Opening a URL asks canOpenURL: for a verdict, records it as
 * an effect, then hands the same verdict to the completion through the main run loop.
 */
#include "platform/toolkit/UIApplication.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/Effects.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/RunLoop.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"

#include <array>
#include <strings.h>
#include <vector>

namespace {

id sharedApplication(id cls, SEL)
{
    // The initialiser runs on the first call only, so a later call through another class still
    // gets this object. It is not sent init.
    static id application = class_createInstance(static_cast<Class>(cls));
    return application;
}

id keyWindow(id, SEL)
{
    const std::vector<id> windows = device::allWindows();
    for (id window : windows) {
        if (isKeyWindow(window))
            return window;
    }
    return windows.empty() ? nullptr : windows.front();
}

id windows(id, SEL)
{
    std::vector<Ref<Object>> held;
    for (id window : device::allWindows())
        held.emplace_back(window);
    return device::arrayOfObjects(held);
}

bool canOpenURL(id, SEL, id url)
{
    static constexpr std::array kOpenedSchemes { "http", "https", "prefs", "mailto" };
    // An argument that is not an NSURL and a URL without a scheme both end up null here and are
    // refused.
    id scheme = isNSURL(url) ? send<id()>(url, SEL_("scheme")) : nullptr;
    if (!scheme)
        return false;
    const std::string text(NSStringView(scheme));
    for (const char* opened : kOpenedSchemes) {
        if (strcasecmp(text.c_str(), opened) == 0)
            return true;
    }
    return false;
}

void openURL(id self, SEL, id url, id, id completion)
{
    requireBlockShape(completion, BlockShape::WithFinished);
    // Asked by message, so a subclass's canOpenURL: decides both the recorded effect and the
    // completion's answer.
    const bool opened = send<bool(id)>(self, SEL_("canOpenURL:"), url);
    const std::string text(isNSURL(url) ? NSStringView(send<id()>(url, SEL_("absoluteString"))) : "");
    device::recordEffect(
        "openURL", { { "url", plist_new_string(text.c_str()) }, { "opened", plist_new_bool(opened ? 1 : 0) } });
    if (!completion)
        return;
    // The lambda holds its own reference, so the block is still alive when the run loop calls it.
    Ref<Object> kept(completion);
    device::RunLoop::main().perform([kept, opened] { callBlock(kept.get(), opened); });
}

// The app's delegate, kept for the process's life like the application itself.
Ref<Object>& delegateSlot()
{
    static Ref<Object> delegate;
    return delegate;
}

id delegate(id, SEL) { return delegateSlot().get(); }
void setDelegate(id, SEL, id delegate) { delegateSlot() = Ref<Object>(delegate); }

} // namespace

Class UIApplicationClass()
{
    static Class cls = defineClass({
        .name = "UIApplication",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "keyWindow", keyWindow },
            { "windows", windows },
            { "canOpenURL:", canOpenURL },
            { "openURL:options:completionHandler:", openURL },
            { "delegate", delegate },
            { "setDelegate:", setDelegate },
        },
        .classMethods = {
            { "sharedApplication", sharedApplication },
        },
    });
    return cls;
}
