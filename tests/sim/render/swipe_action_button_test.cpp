// A swipe action's button as the renderer draws it: its action's colour fills the button
// behind the symbol or the title, which lie over it in white.
#include "tests/support/RenderCanvas.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UISwipeActionButton.h"
#include "platform/toolkit/ViewMessages.h"

#include <filesystem>

namespace {

class SwipeActionButton : public RenderCanvas {
protected:
    static id symbol(const char* name)
    {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const std::filesystem::path previous = device::root();
        device::setRoot(LUMIQA_DEFAULT_ROOT); // the symbol catalogue the build staged
        id image = send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr(name));
        device::setRoot(previous);
        return image;
    }

    // The button, 74 x 44 points at scale 2 over white, in blue, with white content.
    static sim::CairoImage drawButton(id title, id image)
    {
        id button = objc_autorelease(send<id(CGRect)>(
            send<id()>(UISwipeActionButtonClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 74, 44)));
        if (title)
            setTitleForState(button, title, UIControlStateNormal);
        if (image)
            setImageForState(button, image, UIControlStateNormal);
        setTintColor(button, whiteColor());
        setBackgroundColor(button, UIColorWithRGBA(0, 0, 1, 1));
        layoutIfNeeded(button);
        id root = makeLayer(CGRectMake(0, 0, 74, 44), cgColour(1, 1, 1));
        addSublayer(root, layerOf(button));
        return draw(root, 74, 44, 2);
    }

    // Pixels of the middle third of the button that are light (the content, over the blue).
    static int lightPixelsInTheMiddle(const sim::CairoImage& image)
    {
        int light = 0;
        for (int y = 30; y < 58; ++y)
            for (int x = 50; x < 98; ++x)
                light += pixelAt(image, x, y).red > 200 ? 1 : 0;
        return light;
    }
};

TEST_F(SwipeActionButton, DrawsItsColourBehindItsSymbolOrTitle)
{
    id arrow = symbol("arrow.clockwise");
    ASSERT_NE(arrow, nullptr);
    for (const bool titled : { false, true }) {
        SCOPED_TRACE(titled ? "title" : "symbol");
        const sim::CairoImage image = titled ? drawButton(NSStr("Flag"), nullptr) : drawButton(nullptr, arrow);
        EXPECT_EQ(pixelAt(image, 4, 4), (Channels { 0, 0, 255, 255 })) << "the colour fills the button";
        EXPECT_EQ(pixelAt(image, 144, 84), (Channels { 0, 0, 255, 255 }));
        EXPECT_GT(lightPixelsInTheMiddle(image), 20) << "the content lies over the colour in white";
    }
}

} // namespace
