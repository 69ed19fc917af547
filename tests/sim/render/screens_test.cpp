// PNG screens: `lumiqa-sim run BUNDLE_ID --png DIR` writes one screen-sized PNG per window,
// named after its surface; file names stay inside the folder whatever a surface is called; a
// presented controller's window is drawn over its presenter's; the home screen's wallpaper is
// the same picture every time, read from the device root's file where the root has one.
#include "sim/render/DrawingThreads.h"
#include "sim/render/HomeWallpaper.h"
#include "sim/render/ScreenRenderer.h"
#include "sim/render/Wallpaper.h"
#include "sim/render/WindowPngs.h"
#include "sim/root/DeviceRootStaging.h"
#include "tests/support/CaseName.h"
#include "tests/support/LogLines.h"
#include "tests/support/PngBytes.h"
#include "tests/support/RenderCanvas.h"
#include "tests/support/TemporaryRoot.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/toolkit/UIWindow.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr const char* kTestScene = "com.lumiqa.testscene";

struct NameCase {
    const char* name;
    std::vector<std::string> surfaces;
    std::vector<std::string> files;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.name << ": surfaces " << testing::PrintToString(c.surfaces) << " -> " << testing::PrintToString(c.files);
}

class PngNames : public testing::TestWithParam<NameCase> { };

TEST_P(PngNames, StayInTheFolderAndNeverRepeat)
{
    std::vector<std::string> used;
    std::vector<std::string> files;
    for (size_t i = 0; i < GetParam().surfaces.size(); ++i)
        files.push_back(sim::pngNameFor(GetParam().surfaces[i], i + 1, used));
    EXPECT_EQ(files, GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, PngNames,
    testing::Values(
        NameCase { "FileSafeNamesKept", { "homeScreen", "dock-1_a.b" }, { "homeScreen.png", "dock-1_a.b.png" } },
        NameCase {
            "SeparatorsAndSpacesReplaced", { "../../etc/passwd", "a b\\c" }, { ".._.._etc_passwd.png", "a_b_c.png" } },
        NameCase { "EmptyAndDotNamesNumbered", { "", "..", "." }, { "window-1.png", "window-2.png", "window-3.png" } },
        NameCase { "RepeatsNumbered", { "main", "main", "main-2", "main" },
            { "main.png", "main-2.png", "main-2-2.png", "main-3.png" } }),
    CaseName());

// Reads a PNG back with Cairo; null when it is not a readable PNG.
cairo_surface_t* readPng(const std::filesystem::path& file)
{
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

class Screens : public testing::Test {
protected:
    static void SetUpTestSuite() { s_root = std::make_unique<TemporaryRoot>(); }
    static void TearDownTestSuite() { s_root.reset(); }

    std::filesystem::path folder() const { return s_root->path() / "screens"; }

    static inline std::unique_ptr<TemporaryRoot> s_root;
};

TEST_F(Screens, RunWritesOneScreenSizedPngPerSurface)
{
    const SimProcess run = s_root->sim({ "run", kTestScene, "--png", folder().string() }, Simulator::WithTestScene);
    ASSERT_EQ(run.exitCode, 0) << run;

    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string> { "main.png", "second.png" }));

    cairo_surface_t* main = readPng(folder() / "main.png");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(main), 1170);
    EXPECT_EQ(cairo_image_surface_get_height(main), 2532);
    // The test scene's container is (0.1, 0.2, 0.3) where nothing covers it, 200 x 700 points in.
    const auto* pixel = reinterpret_cast<const uint32_t*>(
                            cairo_image_surface_get_data(main) + 2100L * cairo_image_surface_get_stride(main))
        + 600;
    EXPECT_EQ(sim::alphaOf(*pixel), 255u);
    EXPECT_NEAR(sim::redOf(*pixel), 25.5, 1);
    EXPECT_NEAR(sim::greenOf(*pixel), 51, 1);
    EXPECT_NEAR(sim::blueOf(*pixel), 76.5, 1);
    cairo_surface_destroy(main);
}

TEST_F(Screens, PresentedWindowIsDrawnOverItsPresentersWindow)
{
    // The pages scene's "alert" page (green) presents an alert in a window of its own, which
    // has no surface name; the list page's window stays alone.
    const std::filesystem::path pages = s_root->path() / "pages";
    const SimProcess run
        = s_root->sim({ "run", "com.lumiqa.testscene.pages", "--png", pages.string() }, Simulator::WithTestScene);
    ASSERT_EQ(run.exitCode, 0) << run;
    auto pixelOf = [](cairo_surface_t* png, int x, int y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            cairo_image_surface_get_data(png) + static_cast<long>(y) * cairo_image_surface_get_stride(png));
        return Channels { static_cast<int>(sim::redOf(row[x])), static_cast<int>(sim::greenOf(row[x])),
            static_cast<int>(sim::blueOf(row[x])), static_cast<int>(sim::alphaOf(row[x])) };
    };
    cairo_surface_t* page = readPng(pages / "alert.png");
    cairo_surface_t* alert = readPng(pages / "window-3.png");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(pixelOf(page, 30, 30), (Channels { 51, 153, 102, 255 })) << "the page alone, as it is";
    EXPECT_EQ(pixelOf(alert, 30, 30), (Channels { 41, 122, 82, 255 })) << "the page below the alert's dimming";
    const Channels panel = pixelOf(alert, 585, 1266);
    EXPECT_GT(panel.red, 150) << "the alert's light panel in the middle: " << panel;
    cairo_surface_destroy(page);
    cairo_surface_destroy(alert);
}

// The Home control service is shown over SpringBoard: where no tile covers its screen, the
// blurred wallpaper shows through its backdrop, in colour and changing down the screen, not
// black.
TEST_F(Screens, TheHomeControlServiceIsDrawnOverTheBlurredWallpaper)
{
    const std::filesystem::path folder = s_root->path() / "home-controls";
    const SimProcess run = s_root->sim({ "run", "com.apple.Home.HomeControlService", "--png", folder.string() });
    ASSERT_EQ(run.exitCode, 0) << run;
    cairo_surface_t* screen = readPng(folder / "homeControls.png");
    ASSERT_NE(screen, nullptr);
    auto brightness = [&](int x, int y) {
        const uint32_t pixel = reinterpret_cast<const uint32_t*>(
            cairo_image_surface_get_data(screen) + static_cast<long>(y) * cairo_image_surface_get_stride(screen))[x];
        return static_cast<int>(sim::redOf(pixel) + sim::greenOf(pixel) + sim::blueOf(pixel));
    };
    // Below the tiles (which end 430 points down), at 600 and 800 points.
    EXPECT_GT(brightness(585, 1800), 90);
    EXPECT_GT(brightness(585, 2400), 90);
    EXPECT_NE(brightness(585, 1800), brightness(585, 2400));
    cairo_surface_destroy(screen);
}

TEST_F(Screens, BadFoldersAreRefusedWithoutTouchingAnything)
{
    const SimProcess empty = s_root->sim({ "run", kTestScene, "--png", "" }, Simulator::WithTestScene);
    EXPECT_EQ(empty.exitCode, 2) << empty;

    const std::filesystem::path file = s_root->path() / "not-a-folder";
    std::ofstream(file) << "kept";
    const SimProcess intoFile = s_root->sim({ "run", kTestScene, "--png", file.string() }, Simulator::WithTestScene);
    EXPECT_EQ(intoFile.exitCode, 1) << intoFile;
    EXPECT_NE(intoFile.err.find(file.string()), std::string::npos) << intoFile;
    std::ifstream kept(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

class Wallpaper : public RenderCanvas { };

TEST_F(Wallpaper, IsDrawnBehindTheHomeScreenTheSameEveryTime)
{
    Ref<Object> window = adopt(send<id(CGRect)>(
        send<id()>(UIWindowClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 120, 260)));
    sim::ScreenRenderer first(CGSizeMake(120, 260), 2, sim::Backdrop::Wallpaper);
    sim::ScreenRenderer second(CGSizeMake(120, 260), 2, sim::Backdrop::Wallpaper);
    const sim::CairoImage a = first.render(window);
    const sim::CairoImage b = second.render(window);
    ASSERT_EQ(a.width(), 240);
    ASSERT_EQ(a.height(), 520);

    std::set<uint32_t> colours;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            ASSERT_EQ(a.pixels().at(x, y), b.pixels().at(x, y)) << "at " << x << ", " << y;
            if (x % 40 == 0 && y % 40 == 0)
                colours.insert(a.pixels().at(x, y));
        }
    }
    EXPECT_EQ(pixelAt(a, 10, 10).alpha, 255);
    EXPECT_GT(colours.size(), 50u) << "a colourful picture, not a flat fill";

    // Detail a blur can be seen on: crisp edges (a jump of more than 40 levels between pixels
    // two apart) on a good share of rows, not only smooth gradients.
    int rowsWithEdges = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 2; x < a.width(); ++x) {
            const Channels left = pixelAt(a, x - 2, y), right = pixelAt(a, x, y);
            if (std::abs(left.red - right.red) + std::abs(left.green - right.green) + std::abs(left.blue - right.blue)
                > 40) {
                ++rowsWithEdges;
                break;
            }
        }
    }
    EXPECT_GT(rowsWithEdges, a.height() / 3) << "shapes with edges over much of the picture";

    // Every other host's windows are drawn over black.
    const sim::CairoImage plain = sim::ScreenRenderer(CGSizeMake(120, 260), 2, sim::Backdrop::Black).render(window);
    EXPECT_EQ(pixelAt(plain, 100, 300), (Channels { 0, 0, 0, 255 }));
}

bool samePixels(sim::BasicPixelView<const uint32_t> a, const sim::PixelView& b)
{
    if (a.width != b.width || a.height != b.height)
        return false;
    for (int y = 0; y < a.height; ++y)
        if (!std::equal(a.row(y), a.row(y) + a.width, b.row(y)))
            return false;
    return true;
}

TEST_F(Wallpaper, IsTheRootsFileWhichHoldsThePictureAsDrawn)
{
    TemporaryRoot root({ .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-wallpaper" });
    sim::stageDeviceRoot(root.path());
    const std::filesystem::path file = device::resolve(sim::kHomeWallpaperPath);
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << "staged with the root";
    const sim::ScreenRenderer screen = sim::ScreenRenderer::forMainScreen(sim::Backdrop::Wallpaper);
    const int width = screen.pixelWidth(), height = screen.pixelHeight();
    {
        // Read as a renderer reads it, its rows shared out to the drawing threads.
        sim::DrawingThreads threads(2);
        const sim::DrawingThreads::Scope sharing(threads);
        EXPECT_TRUE(samePixels(sim::homeWallpaper(width, height)->view(), sim::makeWallpaper(width, height).pixels()));
    }

    // The process shows whatever picture the file holds, whichever writer's filters it has...
    sim::CairoImage glow(width, height);
    sim::CairoContext cr = sim::makeContext(glow.surface());
    cairo_pattern_t* pattern
        = cairo_pattern_create_radial(width / 3.0, height / 3.0, 10, width / 2.0, height / 2.0, width);
    cairo_pattern_add_color_stop_rgb(pattern, 0, 0.9, 0.4, 0.1);
    cairo_pattern_add_color_stop_rgb(pattern, 1, 0.1, 0.2, 0.7);
    cairo_set_source(cr.get(), pattern);
    cairo_paint(cr.get());
    cairo_pattern_destroy(pattern);
    cr.reset();
    ASSERT_EQ(cairo_surface_write_to_png(glow.surface(), file.c_str()), CAIRO_STATUS_SUCCESS);
    sim::forgetHomeWallpaperForTesting();
    EXPECT_TRUE(samePixels(sim::homeWallpaper(width, height)->view(), glow.pixels()));
    // ...and whatever kind of PNG it is.
    std::ofstream(file, std::ios::binary) << png_bytes::encode({ static_cast<uint32_t>(width),
        static_cast<uint32_t>(height), 0, 8, std::vector<uint8_t>(static_cast<size_t>(width) * height, 0x80) });
    sim::forgetHomeWallpaperForTesting();
    EXPECT_EQ(sim::homeWallpaper(width, height)->view().at(width / 2, height / 2), 0xff808080U);
    // ...unless it does not fit the screen, where the picture is drawn as the build drew it.
    EXPECT_TRUE(samePixels(sim::homeWallpaper(240, 520)->view(), sim::makeWallpaper(240, 520).pixels()));
    sim::forgetHomeWallpaperForTesting();
}

// The file lies in the device root: a FIFO (which would block a plain read for ever), a link out
// of the root or a damaged file is refused with one line in the log, and the picture is drawn.
TEST_F(Wallpaper, APlantedFileIsRefusedAndThePictureDrawn)
{
    TemporaryRoot root({ .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-wallpaper" });
    const std::filesystem::path file = device::resolve(sim::kHomeWallpaperPath);
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path outside
        = root.path().parent_path() / (root.path().filename().string() + "-outside.png");
    ASSERT_EQ(
        cairo_surface_write_to_png(sim::makeWallpaper(240, 520).surface(), outside.c_str()), CAIRO_STATUS_SUCCESS);
    const struct {
        const char* name;
        void (*plant)(const std::filesystem::path& file, const std::filesystem::path& outside);
        const char* reason;
    } cases[] = {
        { "fifo", [](const auto& at, const auto&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
            "is not a regular file" },
        { "link out", [](const auto& at, const auto& out) { std::filesystem::create_symlink(out, at); }, "outside" },
        { "damaged", [](const auto& at, const auto&) { std::ofstream(at, std::ios::binary) << "\x89PNG\r\n"; },
            "is not a PNG of 240 x 520" },
    };
    for (const auto& planted : cases) {
        SCOPED_TRACE(planted.name);
        std::filesystem::remove(file);
        planted.plant(file, outside);
        device::clearSystemLogForTesting();
        sim::forgetHomeWallpaperForTesting();
        EXPECT_TRUE(samePixels(sim::homeWallpaper(240, 520)->view(), sim::makeWallpaper(240, 520).pixels()));
        EXPECT_EQ(logLinesWith("Wallpaper: cannot read").size(), 1u);
        EXPECT_TRUE(logHas(planted.reason));
    }
    std::filesystem::remove(file);
    std::filesystem::remove(outside);
    sim::forgetHomeWallpaperForTesting();
}

} // namespace
