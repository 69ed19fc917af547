// Writing a PNG leaves either the old file or the whole new one, and never writes through a
// link planted at the name of its partial file; the file reads back as the one Cairo's own
// writer makes of the same pixels, and so does the next picture of an encoder that kept the
// bands of its last one; our own reader reads them as Cairo's does.
#include "sim/render/CairoImage.h"
#include "sim/render/DrawingThreads.h"
#include "sim/render/PngDecoder.h"
#include "sim/render/PngEncoder.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PngOutput, APlantedPartialLinkIsReplacedNotWrittenThrough)
{
    ScratchFolder folder("lumiqa-png-out");
    ScratchFolder outside("lumiqa-png-victim");
    const fs::path victim = outside / "victim";
    std::ofstream(victim) << "precious";
    const fs::path file = folder / "Home.png";
    fs::create_symlink(victim, folder / "Home.png.partial");

    sim::CairoImage(4, 4).writePng(file);

    EXPECT_EQ(contentsOf(victim), "precious");
    EXPECT_EQ(contentsOf(file).substr(1, 3), "PNG");
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "Home.png.partial")));
}

struct EncodedCase {
    std::string name;
    bool translucent; // some pixels clear or partly see-through
    int width;
    int height;
    int threads; // the drawing threads whose bands make up the stream
};

void PrintTo(const EncodedCase& c, std::ostream* out) { *out << c.name; }

class PngEncoding : public ::testing::TestWithParam<EncodedCase> { };

// A busy picture: every channel moves from pixel to pixel and row to row.
sim::CairoImage picture(const EncodedCase& c)
{
    sim::CairoImage image(c.width, c.height);
    const sim::PixelView pixels = image.pixels();
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const uint32_t alpha = c.translucent ? static_cast<uint32_t>((x * 37 + y * 11) % 256) : 255;
            const auto channel = [alpha](int value) { return static_cast<uint32_t>(value % 256) * alpha / 255; };
            pixels.at(x, y) = sim::packPixel(alpha, channel(x * 7 + y), channel(x ^ y), channel(y * 3 + x / 2));
        }
    }
    image.markDirty();
    return image;
}

TEST_P(PngEncoding, ReadsBackAsTheFileCairosWriterMakes)
{
    const EncodedCase& c = GetParam();
    ScratchFolder folder("lumiqa-png-encoding");
    const sim::CairoImage image = picture(c);
    const fs::path ours = folder / "ours.png", cairos = folder / "cairos.png";
    {
        sim::DrawingThreads threads(c.threads);
        const sim::DrawingThreads::Scope sharing(threads);
        image.writePng(ours);
    }
    ASSERT_EQ(cairo_surface_write_to_png(image.surface(), cairos.c_str()), CAIRO_STATUS_SUCCESS);

    // An opaque screen is written without alpha, as Cairo writes it.
    const std::string bytes = contentsOf(ours);
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[25], contentsOf(cairos)[25]) << "colour type";
    EXPECT_EQ(bytes[25], c.translucent ? 6 : 2);

    cairo_surface_t* fromOurs = cairo_image_surface_create_from_png(ours.c_str());
    cairo_surface_t* fromCairos = cairo_image_surface_create_from_png(cairos.c_str());
    ASSERT_EQ(cairo_surface_status(fromOurs), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(fromOurs), c.width);
    ASSERT_EQ(cairo_image_surface_get_height(fromOurs), c.height);
    const int stride = cairo_image_surface_get_stride(fromOurs);
    const unsigned char* a = cairo_image_surface_get_data(fromOurs);
    const unsigned char* b = cairo_image_surface_get_data(fromCairos);
    for (int y = 0; y < c.height; ++y)
        ASSERT_EQ(std::string_view(reinterpret_cast<const char*>(a + static_cast<ptrdiff_t>(y) * stride),
                      static_cast<size_t>(c.width) * 4),
            std::string_view(reinterpret_cast<const char*>(b + static_cast<ptrdiff_t>(y) * stride),
                static_cast<size_t>(c.width) * 4))
            << "row " << y;
    // Our own reader gives the pixels Cairo's reader gives, the rows shared out to threads.
    sim::CairoImage decoded = sim::CairoImage::uncleared(c.width, c.height);
    {
        sim::DrawingThreads threads(c.threads);
        const sim::DrawingThreads::Scope sharing(threads);
        ASSERT_TRUE(sim::decodePng(bytes, decoded.pixels()));
    }
    for (int y = 0; y < c.height; ++y)
        ASSERT_EQ(std::memcmp(decoded.pixels().row(y), a + static_cast<ptrdiff_t>(y) * stride,
                      static_cast<size_t>(c.width) * 4),
            0)
            << "row " << y << " as our reader reads it";
    cairo_surface_destroy(fromOurs);
    cairo_surface_destroy(fromCairos);
}

// The pixels of a PNG, read back by Cairo, with the row stride taken out.
std::string decodedPixels(std::string_view png)
{
    struct Reading {
        std::string_view left;
    } reading { png };
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            auto& from = static_cast<Reading*>(closure)->left;
            if (from.size() < length)
                return CAIRO_STATUS_READ_ERROR;
            std::memcpy(data, from.data(), length);
            from.remove_prefix(length);
            return CAIRO_STATUS_SUCCESS;
        },
        &reading);
    std::string pixels;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        const int width = cairo_image_surface_get_width(surface), stride = cairo_image_surface_get_stride(surface);
        const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
        for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
            pixels.append(data + static_cast<ptrdiff_t>(y) * stride, static_cast<size_t>(width) * 4);
    }
    cairo_surface_destroy(surface);
    return pixels;
}

struct NextPictureCase {
    std::string name;
    std::function<void(sim::CairoImage&)> change; // what differs from the first picture
    int bandsCompressed;                          // of the two threads' bands
};

void PrintTo(const NextPictureCase& c, std::ostream* out) { *out << c.name; }

class NextPicture : public ::testing::TestWithParam<NextPictureCase> { };

TEST_P(NextPicture, CompressesOnlyTheBandsThatChanged)
{
    const NextPictureCase& c = GetParam();
    sim::DrawingThreads threads(2);
    const sim::DrawingThreads::Scope sharing(threads);
    sim::PngEncoder encoder;
    sim::CairoImage image = picture({ "first", false, 300, 200, 2 });
    const std::string first(encoder.encode(image.pixels()));
    c.change(image);
    image.markDirty();

    const std::string next(encoder.encode(image.pixels()));

    EXPECT_EQ(encoder.bandsCompressedForTesting(), c.bandsCompressed);
    sim::PngEncoder fresh;
    EXPECT_EQ(next, std::string(fresh.encode(image.pixels()))) << "the same bytes as an encoder of its own makes";
    EXPECT_EQ(decodedPixels(next).size(), 300u * 200 * 4);
}

INSTANTIATE_TEST_SUITE_P(Changes, NextPicture,
    ::testing::Values(NextPictureCase { "Unchanged", [](sim::CairoImage&) {}, 0 },
        NextPictureCase { "OnePixelAtTheTop", [](sim::CairoImage& image) { image.pixels().at(5, 0) ^= 0x10; }, 1 },
        NextPictureCase {
            "OnePixelAtTheBottom", [](sim::CairoImage& image) { image.pixels().at(299, 199) ^= 0x01; }, 1 },
        NextPictureCase { "NowTranslucent", [](sim::CairoImage& image) { image.pixels().at(7, 7) = 0x40404040; }, 2 },
        NextPictureCase { "EveryRow",
            [](sim::CairoImage& image) {
                for (int y = 0; y < 200; ++y)
                    image.pixels().at(y, y) ^= 0x00ff00;
            },
            2 }),
    CaseName());

INSTANTIATE_TEST_SUITE_P(Pictures, PngEncoding,
    ::testing::Values(EncodedCase { "OpaqueScreen", false, 300, 200, 1 },
        EncodedCase { "Translucent", true, 257, 130, 1 }, EncodedCase { "OnePixel", false, 1, 1, 1 },
        EncodedCase { "BandsOfTwoThreads", false, 300, 200, 2 },
        EncodedCase { "BandsOfThreeThreads", true, 257, 130, 3 }),
    CaseName());

} // namespace
