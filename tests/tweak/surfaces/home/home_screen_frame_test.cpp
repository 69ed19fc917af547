// The home screen drawn with the pixel work shared out to more threads (the tweak loaded,
// every surface on: shadows, materials, borders, icons) is the picture one thread draws, byte
// for byte; and a renderer that kept the masks of its earlier frames draws what a fresh one
// draws, after the icons moved as before.
#include "tests/support/SpringBoardHost.h"

#include "sim/process/HostProcess.h"
#include "sim/render/ScreenRenderer.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Runtime.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/ViewMessages.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using HomeScreenFrame = SpringBoardTest;

id homeScreenWindow()
{
    sim::HostProcess& process = SpringBoardHost::shared().process();
    process.showScene("homeScreen");
    process.runLayoutPasses(2);
    id window = nullptr;
    for (id candidate : device::allWindows()) {
        if (NSStringView(send<id()>(layerOf(candidate), SEL_("name"))) == "homeScreen")
            window = candidate;
    }
    return window;
}

void expectSamePixels(const sim::CairoImage& expected, const sim::CairoImage& drawn, const std::string& what)
{
    const sim::PixelView a = expected.pixels(), b = drawn.pixels();
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    for (int y = 0; y < a.height; ++y)
        ASSERT_EQ(std::memcmp(a.row(y), b.row(y), sizeof(uint32_t) * static_cast<size_t>(a.width)), 0)
            << "row " << y << " " << what;
}

// Every view of the tree under `view` whose class is named `className`.
void collectViews(id view, const char* className, std::vector<id>& found)
{
    if (object_isKindOfClass(view, objc_getClass(className)))
        found.push_back(view);
    for (id subview : subviewsOf(view))
        collectViews(subview, className, found);
}

TEST_F(HomeScreenFrame, IsTheSameWhateverTheNumberOfDrawingThreads)
{
    id window = homeScreenWindow();
    ASSERT_NE(window, nullptr);

    sim::ScreenRenderer renderer = sim::ScreenRenderer::forMainScreen(sim::Backdrop::Wallpaper);
    const sim::CairoImage alone = renderer.render(window);
    for (int threads : { 2, 3 }) {
        renderer.setDrawingThreads(threads);
        expectSamePixels(alone, renderer.render(window), "with " + std::to_string(threads) + " threads");
    }
}

TEST_F(HomeScreenFrame, AfterTheIconsMovedIsWhatAFreshRendererDraws)
{
    id window = homeScreenWindow();
    ASSERT_NE(window, nullptr);
    std::vector<id> icons;
    collectViews(window, "SBIconImageView", icons);
    ASSERT_FALSE(icons.empty());
    sim::ScreenRenderer kept = sim::ScreenRenderer::forMainScreen(sim::Backdrop::Wallpaper);
    const sim::CairoImage before = kept.render(window);

    // A third of a point: every icon's outline and shadow lies differently within its pixels.
    const auto moveIcons = [&](double dx) {
        for (id icon : icons) {
            CGRect frame = frameOf(icon);
            frame.origin.x += dx;
            setFrame(icon, frame);
        }
    };
    moveIcons(1.0 / 3);
    const sim::CairoImage moved = kept.render(window);
    ASSERT_NE(
        std::memcmp(before.pixels().pixels, moved.pixels().pixels,
            sizeof(uint32_t) * static_cast<size_t>(before.pixels().stride) * static_cast<size_t>(before.height())),
        0)
        << "the icons moved on screen";
    expectSamePixels(
        sim::ScreenRenderer::forMainScreen(sim::Backdrop::Wallpaper).render(window), moved, "with the icons moved");
    moveIcons(-1.0 / 3);
    expectSamePixels(before, kept.render(window), "with the icons back");
}

} // namespace
