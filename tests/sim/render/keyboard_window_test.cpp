// The keyboard's window in a window's PNG: while it is visible it is drawn in front of whatever
// window is on top, and a hidden keyboard is drawn nowhere.
#include "sim/render/WindowPngs.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/Ref.h"
#include "platform/toolkit/UIRemoteKeyboardWindow.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Ref<Object> makeWindow(Class cls)
{
    return adopt(send<id(CGRect)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 390, 844)));
}

TEST(KeyboardWindow, IsShownInFrontOfEveryWindowWhileItIsVisible)
{
    const Ref<Object> app = makeWindow(UIWindowClass());
    const Ref<Object> keyboard = makeWindow(UIRemoteKeyboardWindowClass());
    setHidden(app, false);
    setHidden(keyboard, false);
    EXPECT_EQ(sim::windowsShownWith(app), (std::vector<id> { app.get(), keyboard.get() }));
    EXPECT_EQ(sim::windowsShownWith(keyboard), std::vector<id> { keyboard.get() }) << "drawn once in its own";

    setHidden(keyboard, true);
    EXPECT_EQ(sim::windowsShownWith(app), std::vector<id> { app.get() });
}

} // namespace
