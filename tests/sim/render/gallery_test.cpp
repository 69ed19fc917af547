// The gallery finds where two drawings differ, magnifies that square by whole pixels, maps the
// change on grey, lists every surface in its manifest, and the reference check names a
// surface whose drawing changed and keeps what it drew.
#include "sim/gallery/Gallery.h"
#include "sim/gallery/MagnifiedCrop.h"
#include "sim/gallery/PngFile.h"
#include "sim/gallery/ReferenceImages.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kGrey = 0xff404040;

sim::CairoImage filled(int width, int height, uint32_t pixel)
{
    sim::CairoImage image(width, height);
    const sim::PixelView pixels = image.pixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.at(x, y) = pixel;
    }
    image.markDirty();
    return image;
}

void setPixel(const sim::CairoImage& image, int x, int y, uint32_t pixel)
{
    image.pixels().at(x, y) = pixel;
    image.markDirty();
}

TEST(ImageDifference, FindsTheSharpestSquareOfChangeAndMapsTheChangesOnGrey)
{
    const sim::CairoImage before = filled(40, 30, kGrey);
    const sim::CairoImage after = filled(40, 30, kGrey);
    // A wide, even retint of the left half (10 levels) and a bright hairline rim at x = 30.
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 20; ++x)
            setPixel(after, x, y, 0xff4a4a4a);
    }
    for (int y = 10; y < 20; ++y)
        setPixel(after, 30, y, 0xff686868);

    const sim::ImageDifference difference(before, after);
    EXPECT_EQ(difference.largest(), 40);
    EXPECT_EQ(difference.pixelsBeyond(0), 610);
    EXPECT_EQ(difference.pixelsBeyond(10), 10);
    // The rim, not the retint, though the retint changed sixty times the pixels.
    const sim::PixelSquare square = difference.sharpestSquare(8);
    EXPECT_LE(square.x, 30);
    EXPECT_GT(square.x + square.side, 30);
    EXPECT_GE(square.y, 8);
    EXPECT_LE(square.y, 12);

    const sim::CairoImage map = difference.map(2);
    EXPECT_EQ(map.pixels().at(35, 0), 0xff808080u);                // unchanged: mid grey
    EXPECT_EQ(map.pixels().at(5, 5), 0xff949494u);                 // 10 lighter, twice over
    EXPECT_EQ(map.pixels().at(30, 12), 0xffd0d0d0u);               // 40 lighter, twice over
    EXPECT_EQ(difference.map(8).pixels().at(30, 12), 0xffffffffu); // clamped
    EXPECT_EQ(difference.sharpestSquare(100).side, 30);            // a square fits the image
    EXPECT_THROW(sim::ImageDifference(before, filled(40, 31, kGrey)), std::invalid_argument);
}

TEST(MagnifiedCrop, RepeatsEachPixelAndStaysInsideTheImage)
{
    const sim::CairoImage image = filled(10, 10, kGrey);
    setPixel(image, 9, 9, 0xffffffff);
    const sim::CairoImage crop = sim::magnifiedCrop(image, { 8, 8, 4 }, 3);
    ASSERT_EQ(crop.width(), 6); // two pixels of the square lie inside, three times over
    ASSERT_EQ(crop.height(), 6);
    EXPECT_EQ(crop.pixels().at(2, 2), kGrey);
    EXPECT_EQ(crop.pixels().at(3, 3), 0xffffffffu);
    EXPECT_EQ(crop.pixels().at(5, 5), 0xffffffffu);
}

// A demo folder with every surface drawn: before grey, after with one changed pixel.
void drawEverySurface(const fs::path& folder, uint32_t afterPixel)
{
    for (const sim::GallerySurface& surface : sim::gallerySurfaces()) {
        for (const char* state : { "before", "after" }) {
            const fs::path file = folder / surface.drawing(state);
            fs::create_directories(file.parent_path());
            const sim::CairoImage image = filled(48, 48, kGrey);
            if (std::string(state) == "after")
                setPixel(image, 40, 5, afterPixel);
            image.writePng(file);
        }
    }
}

TEST(Gallery, TheManifestListsEverySurfaceInOrderWithItsWordsSwitchesAndFiles)
{
    ScratchFolder folder("lumiqa-gallery");
    drawEverySurface(folder.path(), 0xffffffff);
    const sim::Gallery gallery = sim::Gallery::make(folder.path());
    gallery.writeManifest(folder / "gallery.json");
    gallery.writePage(folder / "index.html");

    std::ifstream in(folder / "gallery.json");
    const nlohmann::json manifest = nlohmann::json::parse(in);
    const auto& surfaces = manifest.at("surfaces");
    ASSERT_EQ(surfaces.size(), sim::gallerySurfaces().size());
    EXPECT_EQ(surfaces.front().at("title"), "Home Screen");
    EXPECT_EQ(surfaces.back().at("name"), "spotlight-resultContextMenu");
    for (const auto& surface : surfaces) {
        SCOPED_TRACE(surface.at("name").get<std::string>());
        EXPECT_FALSE(surface.at("sentence").get<std::string>().empty());
        EXPECT_FALSE(surface.at("settings").empty());
        for (const char* file : { "before", "after", "beforeCrop", "afterCrop", "differenceMap" })
            EXPECT_TRUE(fs::is_regular_file(folder / surface.at(file).get<std::string>())) << file;
        EXPECT_EQ(surface.at("changedPixels"), 1);
    }
    const auto dock = surfaces.front().at("settings").at(2);
    EXPECT_EQ(dock.at("key"), "dockEffects");
    EXPECT_EQ(dock.at("row"), "Dock");
    // The crop holds the changed pixel, four times over.
    const sim::CairoImage crop = sim::readPngFile(folder / surfaces.front().at("afterCrop").get<std::string>());
    EXPECT_EQ(crop.width(), 8 * sim::Gallery::kCropFactor);

    fs::remove(folder / sim::gallerySurfaces()[3].drawing("after"));
    try {
        sim::Gallery::make(folder.path());
        FAIL() << "a missing drawing was not reported";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(sim::gallerySurfaces()[3].title), std::string::npos);
    }
}

TEST(ReferenceImages, AChangedDrawingIsNamedAndKeptWithItsDifferenceMap)
{
    ScratchFolder drawn("lumiqa-drawn");
    ScratchFolder references("lumiqa-references");
    drawEverySurface(drawn.path(), 0xff424242);
    const sim::ReferenceImages images(references.path());
    images.update(drawn.path());
    EXPECT_TRUE(images.check(drawn.path(), drawn / "failures").empty());

    // Within the tolerance, then beyond it.
    drawEverySurface(drawn.path(), 0xff434343);
    EXPECT_TRUE(images.check(drawn.path(), drawn / "failures").empty());
    const sim::GallerySurface& dock = sim::gallerySurfaces().front();
    sim::CairoImage changed = filled(48, 48, kGrey);
    setPixel(changed, 0, 0, 0xffffffff);
    changed.writePng(drawn / dock.drawing("after"));
    const auto mismatches = images.check(drawn.path(), drawn / "failures");
    ASSERT_EQ(mismatches.size(), 1u);
    EXPECT_NE(mismatches[0].find("Home Screen after"), std::string::npos) << mismatches[0];
    EXPECT_TRUE(fs::is_regular_file(drawn / "failures" / (dock.name() + ".after.actual.png")));
    EXPECT_TRUE(fs::is_regular_file(drawn / "failures" / (dock.name() + ".after.difference.png")));
}

} // namespace
