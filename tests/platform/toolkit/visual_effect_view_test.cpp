// Visual-effect views: the blur effect they hold and a content view that always covers them.
#include "platform/foundation/Geometry.h"
#include "platform/toolkit/UIBlurEffect.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIVisualEffectView.h"
#include "platform/toolkit/ViewMessages.h"

#include <gtest/gtest.h>

namespace {

TEST(VisualEffectViews, HoldTheirEffectAndAContentViewCoveringTheirBounds)
{
    // Declared before the views so that it is destroyed after the checks: the autoreleased effect
    // and views stay valid to the end of the test.
    AutoreleasePool pool;
    id blur = send<id(long)>(UIBlurEffectClass(), sel("effectWithStyle:"), UIBlurEffectStyleSystemThinMaterial);
    EXPECT_EQ(UIBlurEffectGetStyle(blur), UIBlurEffectStyleSystemThinMaterial);
    EXPECT_TRUE(object_isKindOfClass(blur, objc_getClass("UIVisualEffect")));

    id view = send<id(id)>(send<id()>(UIVisualEffectViewClass(), sel("alloc")), sel("initWithEffect:"), blur)
                  ->autorelease();
    EXPECT_EQ(send<id()>(view, sel("effect")), blur);
    EXPECT_TRUE(object_isKindOfClass(view, UIViewClass()));

    id content = contentViewOf(view);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(send<id()>(content, sel("superview")), view);
    // No frame has been given yet, so the content view starts out empty.
    EXPECT_EQ(send<CGRect()>(content, sel("frame")), CGRectZero);

    // The content view takes the size but not the origin, because its frame is in the view's own
    // coordinates: (10, 20, 300, 140) gives (0, 0, 300, 140).
    send<void(CGRect)>(view, sel("setFrame:"), CGRectMake(10, 20, 300, 140));
    EXPECT_EQ(send<CGRect()>(content, sel("frame")), CGRectMake(0, 0, 300, 140));
    // Setting the bounds directly is a second way to resize, and the content view has to follow it
    // as well as setFrame:.
    setBounds(view, CGRectMake(0, 0, 120, 60));
    EXPECT_EQ(send<CGRect()>(content, sel("frame")), CGRectMake(0, 0, 120, 60));

    send<void(id)>(view, sel("setEffect:"), nullptr);
    EXPECT_EQ(send<id()>(view, sel("effect")), nullptr);

    // A plain init makes the content view too.
    id plain = send<id()>(UIVisualEffectViewClass(), sel("new"))->autorelease();
    EXPECT_NE(contentViewOf(plain), nullptr);
    EXPECT_EQ(send<id()>(plain, sel("effect")), nullptr);
}

} // namespace
