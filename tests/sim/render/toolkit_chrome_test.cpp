// The chrome the renderer draws for toolkit views beyond their layers: a navigation bar's
// translucent background (gone when the bar background is hidden) and an alert's dimming and
// rounded panel.
#include "tests/support/RenderCanvas.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIAlertAction.h"
#include "platform/toolkit/UIAlertController.h"
#include "platform/toolkit/UINavigationBar.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

// Builds toolkit objects, hangs their layers under a plain root layer, renders the tree and
// compares single pixels with the colours around them. The root's known colour is the reference:
// red under the navigation bar and white under the alert, so a change in green shows what was
// drawn on top. Views are found through their subviews, so both tests depend on the view hierarchy
// as well as on the pixels.
class ToolkitChrome : public RenderCanvas { };

TEST_F(ToolkitChrome, NavigationBarBackgroundIsALightMaterialUnlessHidden)
{
    for (const bool hidden : { false, true }) {
        // The red root has no green at all, so green in the bar can come from nowhere but the
        // bar's background.
        id root = makeLayer(CGRectMake(0, 0, 200, 60), cgColour(1, 0, 0));
        id bar = objc_autorelease(send<id(CGRect)>(
            send<id()>(UINavigationBarClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 200, 44)));
        // Layout runs before the subviews are read, and the class check below guards the
        // assumption that the background is the first of them.
        layoutIfNeeded(bar);
        id background = send<id()>(bar, SEL_("subviews"));
        background = objectAtIndex(background, 0LL);
        ASSERT_TRUE(sim::isKindOfClassNamed(background, "_UIBarBackground"));
        setHidden(background, hidden);
        addSublayer(root, layerOf(bar));

        const sim::CairoImage image = draw(root, 200, 60);
        const Channels inBar = pixelAt(image, 190, 22);
        if (hidden)
            EXPECT_EQ(inBar, (Channels { 255, 0, 0, 255 })) << "a hidden bar background draws nothing";
        else
            EXPECT_GT(inBar.green, 150) << "the chrome's light tint over the red: " << inBar;
        EXPECT_EQ(pixelAt(image, 190, 55), (Channels { 255, 0, 0, 255 })) << "below the bar";
    }
}

TEST_F(ToolkitChrome, AlertDimsItsViewAndDrawsItsRoundedPanel)
{
    id alert = alertControllerWithTitle(NSStr("Rename"), NSStr("Choose a name"), long { UIAlertControllerStyleAlert });
    addAction(alert, alertActionWithTitle(NSStr("OK"), long { UIAlertActionStyleDefault }, nullptr));
    id view = viewOf(alert);
    const CGRect bounds = boundsOf(view);
    const int width = static_cast<int>(bounds.size.width), height = static_cast<int>(bounds.size.height);
    id root = makeLayer(bounds, cgColour(1, 1, 1));
    addSublayer(root, layerOf(view));

    const sim::CairoImage image = draw(root, width, height);
    // The panel is the one view the alert's view holds.
    id panelView = objectAtIndex(send<id()>(view, SEL_("subviews")), 0LL);
    const CGRect frame = frameOf(panelView);
    const Channels dimmed = pixelAt(image, 2, 2);
    // 204 is four fifths of 255: white seen through a black dimming of 20 percent.
    EXPECT_NEAR(dimmed.green, 204, 3) << "the view is dimmed: " << dimmed;
    const int left = static_cast<int>(frame.origin.x), top = static_cast<int>(frame.origin.y);
    // Two points in from the left edge but 14 down, which is past the rounded corner; the sample
    // at (1, 1) further down falls outside the curve and so shows the dimming.
    const Channels panel = pixelAt(image, left + 2, top + 14);
    EXPECT_GT(panel.green, dimmed.green + 20) << "the panel is lighter than the dimming: " << panel;
    EXPECT_NEAR(pixelAt(image, left - 2, top + 14).green, dimmed.green, 3) << "left of the panel";
    const Channels corner = pixelAt(image, left + 1, top + 1);
    EXPECT_NEAR(corner.green, dimmed.green, 3) << "the panel's corner is rounded: " << corner;
}

} // namespace
