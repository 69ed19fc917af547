// The home screen drawn with the pixel work shared out to more threads (the tweak loaded,
// every surface on: shadows, materials, borders, icons) is the picture one thread draws, byte
// for byte.
#include "tests/support/SpringBoardHost.h"

#include "sim/process/HostProcess.h"
#include "sim/render/ScreenRenderer.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/Object.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/ViewMessages.h"

#include <cstring>

namespace {

using HomeScreenFrame = SpringBoardTest;

TEST_F(HomeScreenFrame, IsTheSameWhateverTheNumberOfDrawingThreads)
{
    sim::HostProcess& process = SpringBoardHost::shared().process();
    process.showScene("homeScreen");
    process.runLayoutPasses(2);
    id window = nullptr;
    for (id candidate : device::allWindows()) {
        if (NSStringView(send<id()>(layerOf(candidate), SEL_("name"))) == "homeScreen")
            window = candidate;
    }
    ASSERT_NE(window, nullptr);

    sim::ScreenRenderer renderer = sim::ScreenRenderer::forMainScreen(sim::Backdrop::Wallpaper);
    const sim::CairoImage alone = renderer.render(window);
    for (int threads : { 2, 3 }) {
        renderer.setDrawingThreads(threads);
        const sim::CairoImage shared = renderer.render(window);
        const sim::PixelView a = alone.pixels(), b = shared.pixels();
        ASSERT_EQ(a.width, b.width);
        ASSERT_EQ(a.height, b.height);
        for (int y = 0; y < a.height; ++y)
            ASSERT_EQ(std::memcmp(a.row(y), b.row(y), sizeof(uint32_t) * static_cast<size_t>(a.width)), 0)
                << "row " << y << " with " << threads << " threads";
    }
}

} // namespace
