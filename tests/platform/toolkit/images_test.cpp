/*
 * Checks how images are made from PNG files, from the main bundle and from the symbol catalogue,
 * and what pixels, size, scale and log lines result. Each test writes its files into a private
 * device root and then asks for images by device path or name, as a host would. Pixels are
 * compared in two ways: by value through pixelsOf, and by address where the point is that images
 * share one buffer. Tests that use their own symbols write the catalogue before they first ask for
 * one.
 */
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageSymbolConfiguration.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/LogLines.h"
#include "tests/support/PngBytes.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// A private device root per test, holding whatever files the test writes.
class Images : public ::testing::Test {
protected:
    void writeFile(const std::string& devicePath, const std::string& bytes)
    {
        // Turns the device path into a host path under the current root, so this must run after
        // the root is set.
        const fs::path file = device::resolve(devicePath);
        fs::create_directories(file.parent_path());
        // Binary mode keeps PNG bytes from being altered, and the unnamed stream closes at the end
        // of the statement, so a load straight after sees the whole file.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Takes only the entries of the Symbols dictionary, so that a test can put good and broken
    // ones side by side.
    void writeCatalog(const std::string& symbolsXml)
    {
        writeFile("/System/Library/CoreServices/SymbolCatalog.plist",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>Symbols</key><dict>"
                + symbolsXml + "</dict></dict></plist>\n");
    }

    static id imageAt(const std::string& devicePath)
    {
        return send<id(id)>(UIImageClass(), sel("imageWithContentsOfFile:"), NSStr(devicePath));
    }
    static id symbol(const char* name, id configuration = nullptr)
    {
        // A null name is passed on as nil, to test a lookup with no name at all.
        return send<id(id, id)>(
            UIImageClass(), sel("systemImageNamed:withConfiguration:"), name ? NSStr(name) : nullptr, configuration);
    }
    static Bytes pixelsOf(id image)
    {
        UIImagePixels pixels;
        EXPECT_TRUE(UIImageGetPixels(image, &pixels));
        // Copies the bytes, four per pixel with no gaps between rows, so that results compare by
        // value and don't depend on the image's lifetime.
        return Bytes(pixels.rgba, pixels.rgba + pixels.width * pixels.height * 4);
    }
    // Adds up the alpha bytes, which sit at index 3 of every four. Soft edges count in part, so a
    // thicker stroke gives a larger sum even where no more pixels are fully opaque.
    static long inkOf(id image)
    {
        long ink = 0;
        Bytes pixels = pixelsOf(image);
        for (size_t i = 3; i < pixels.size(); i += 4)
            ink += pixels[i];
        return ink;
    }
    // One stroke of three points as x, y pairs in fractions of the glyph's square: (0.2, 0.5),
    // (0.4, 0.75), (0.85, 0.25).
    static constexpr const char* kCheckmark
        = "<key>checkmark</key><dict><key>Strokes</key><array><array>"
          "<real>0.2</real><real>0.5</real><real>0.4</real><real>0.75</real><real>0.85</real><real>0.25</real>"
          "</array></array></dict>";

    AutoreleasePool m_pool;
    TemporaryRoot m_root { { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-images" } };
};

TEST_F(Images, PngFilesOfEveryKindLoadAsStraightRGBA)
{
    struct Case {
        const char* name;
        png_bytes::Image png;
        Bytes expected; // 2 x 1 pixels, RGBA
    } cases[] = {
        { "rgba", { 2, 1, 6, 8, { 255, 0, 0, 128, 10, 20, 30, 0 } }, { 255, 0, 0, 128, 10, 20, 30, 0 } },
        { "rgb", { 2, 1, 2, 8, { 1, 2, 3, 250, 251, 252 } }, { 1, 2, 3, 255, 250, 251, 252, 255 } },
        { "grey", { 2, 1, 0, 8, { 0, 200 } }, { 0, 0, 0, 255, 200, 200, 200, 255 } },
        { "grey-alpha", { 2, 1, 4, 8, { 90, 64, 255, 255 } }, { 90, 90, 90, 64, 255, 255, 255, 255 } },
        { "palette", { 2, 1, 3, 8, { 1, 0 }, { 9, 8, 7, 40, 50, 60 }, { 255, 0 } }, { 40, 50, 60, 0, 9, 8, 7, 255 } },
        { "rgba16", { 2, 1, 6, 16, { 0xab, 0xcd, 0x12, 0x34, 0, 0, 0xff, 0xff, 0, 0, 0xff, 0xff, 0x80, 0x00, 0, 0 } },
            { 0xab, 0x12, 0, 0xff, 0, 0xff, 0x80, 0 } },
    };
    for (const Case& c : cases) {
        const std::string path = std::string("/var/mobile/") + c.name + ".png";
        writeFile(path, png_bytes::encode(c.png));
        id image = imageAt(path);
        ASSERT_NE(image, nullptr) << c.name;
        EXPECT_EQ(pixelsOf(image), c.expected) << c.name;
        EXPECT_EQ(send<CGSize()>(image, sel("size")), CGSizeMake(2, 1)) << c.name;
        EXPECT_EQ(scaleOf(image), 1) << c.name;
        EXPECT_EQ(send<long()>(image, sel("renderingMode")), UIImageRenderingModeAutomatic);
        EXPECT_FALSE(send<bool()>(image, sel("isSymbolImage")));
        EXPECT_FALSE(UIImageDrawsAsTemplate(image)) << "a picture draws its own pixels";
        EXPECT_EQ(UIImageFilePath(image), path);
    }
    // Good files must load without a word in the log.
    EXPECT_TRUE(device::systemLogLines().empty());
}

TEST_F(Images, ScaleComesFromTheFileNameAndSizeIsInPoints)
{
    const std::string png = png_bytes::encode({ 6, 3, 0, 8, Bytes(18, 100) });
    // The same 6 x 3 pixels each time, so only the name can change the result: 3 x 1.5 points at
    // scale 2, with the half point kept, 2 x 1 at scale 3 and 6 x 3 with no suffix.
    for (auto [name, scale] : { std::pair { "icon@2x.png", 2.0 }, { "icon@3x.png", 3.0 }, { "icon.png", 1.0 } }) {
        writeFile(std::string("/Library/Art/") + name, png);
        id image = imageAt(std::string("/Library/Art/") + name);
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(scaleOf(image), scale);
        EXPECT_EQ(send<CGSize()>(image, sel("size")), CGSizeMake(6 / scale, 3 / scale));
    }
}

TEST_F(Images, BadFilesGiveNoImageAndUnreadableOnesAreLogged)
{
    std::string good = png_bytes::encode({ 4, 4, 6, 8, Bytes(64, 7) });
    std::string badCrc = good;
    // The checksum starts at byte 29: 8 of signature, 4 of length, 4 of chunk type and 13 of
    // header data come before it. The header itself stays valid, so only a checksum test can
    // refuse the file.
    badCrc[29] ^= 0x01; // inside the IHDR checksum
    writeFile("/var/mobile/text.png", "hello, not a picture");
    // The closing IEND chunk is 12 bytes long, so cutting 30 also removes the end of what comes
    // before it.
    writeFile("/var/mobile/truncated.png", good.substr(0, good.size() - 30));
    writeFile("/var/mobile/crc.png", badCrc);
    writeFile("/var/mobile/empty.png", "");
    // 16384 x 16384 is within the side limit, but would take 1 GiB decoded.
    writeFile("/var/mobile/huge.png", png_bytes::encode({ 16384, 16384, 0, 8, {} }));
    // Opening a named pipe to read normally blocks until something writes to it, so a loader that
    // opened it like a plain file would hang this test.
    ASSERT_EQ(::mkfifo(device::resolve("/var/mobile/fifo.png").c_str(), 0644), 0);
    for (const char* name : { "text", "truncated", "crc", "empty", "huge", "fifo" }) {
        const std::string path = std::string("/var/mobile/") + name + ".png";
        EXPECT_EQ(imageAt(path), nullptr) << name;
        EXPECT_EQ(logLinesWith("cannot read " + path).size(), 1u) << name;
    }

    // Clears the six lines logged above, so that the empty log below speaks for the missing files
    // alone.
    device::clearSystemLogForTesting();
    EXPECT_EQ(imageAt("/var/mobile/absent.png"), nullptr);
    EXPECT_EQ(imageAt(""), nullptr);
    EXPECT_EQ(send<id(id)>(UIImageClass(), sel("imageWithContentsOfFile:"), nullptr), nullptr);
    EXPECT_TRUE(device::systemLogLines().empty()) << "a file that is not there is not an error";

    // The initialiser, too, gives nil for a bad file rather than an empty image.
    Ref<Object> owned = adopt(send<id(id)>(
        send<id()>(UIImageClass(), sel("alloc")), sel("initWithContentsOfFile:"), NSStr("/var/mobile/text.png")));
    EXPECT_EQ(owned.get(), nullptr);
}

TEST_F(Images, ImageNamedFindsAPngOfTheMainBundle)
{
    // The bundle's name decides the directory searched, /Applications/ImageTest.app, where the two
    // files go.
    NSBundleSetMainBundle("com.lumiqa.imagetest", "ImageTest");
    writeFile("/Applications/ImageTest.app/badge@3x.png", png_bytes::encode({ 3, 3, 2, 8, Bytes(27, 1) }));
    writeFile("/Applications/ImageTest.app/plain.png", png_bytes::encode({ 1, 1, 2, 8, Bytes(3, 2) }));
    id badge = send<id(id)>(UIImageClass(), sel("imageNamed:"), NSStr("badge"));
    ASSERT_NE(badge, nullptr);
    // The bare name finds the @3x file, whose 3 pixels at scale 3 make 1 point.
    EXPECT_EQ(send<CGSize()>(badge, sel("size")), CGSizeMake(1, 1));
    ASSERT_NE(send<id(id)>(UIImageClass(), sel("imageNamed:"), NSStr("plain.png")), nullptr);
    EXPECT_EQ(send<id(id)>(UIImageClass(), sel("imageNamed:"), NSStr("nothing")), nullptr);
    // This path leads back to plain.png, which exists, so nil here means that a name climbing out
    // of the bundle is refused, not that the file is missing.
    EXPECT_EQ(send<id(id)>(UIImageClass(), sel("imageNamed:"), NSStr("../ImageTest.app/plain")), nullptr);
}

TEST_F(Images, UnknownSymbolGivesNoImage)
{
    writeCatalog(kCheckmark);
    // Proves that the catalogue was read, since the misses below would also pass with none at all.
    ASSERT_NE(symbol("checkmark"), nullptr);
    // Names match exactly: another letter case or a trailing space is a miss, as are an empty name
    // and nil.
    for (const char* name : { "no.such.symbol", "Checkmark", "checkmark ", "", static_cast<const char*>(nullptr) })
        EXPECT_EQ(symbol(name), nullptr) << (name ? name : "(none)");
    EXPECT_EQ(send<id(id)>(UIImageClass(), sel("systemImageNamed:"), NSStr("nope")), nullptr);
    // Each miss is in the log by name, so a host asking for a symbol the device lacks shows.
    EXPECT_EQ(logLinesWith("No symbol named 'nope' found in system symbol set").size(), 1u);
    EXPECT_EQ(logLinesWith("No symbol named 'no.such.symbol'").size(), 1u);
    // The closing quote matters: the miss for 'checkmark ' with its trailing space is in the log,
    // and must not count as one for the symbol that was found.
    EXPECT_EQ(logLinesWith("No symbol named 'checkmark'").size(), 0u);
}

TEST_F(Images, CatalogueProblemsAreLoggedAndLeaveOnlyThoseNamesOut)
{
    // Three ways for an entry to be broken: a stroke of three numbers, which can't form x, y
    // pairs, a disc that is a string instead of numbers, and an entry with nothing to draw.
    writeCatalog(std::string(kCheckmark)
        + "<key>odd</key><dict><key>Strokes</key><array><array><real>0.1</real><real>0.2</real><real>0.3</real>"
          "</array></array></dict>"
          "<key>word</key><dict><key>Discs</key><array><string>round</string></array></dict>"
          "<key>blank</key><dict/>");
    EXPECT_NE(symbol("checkmark"), nullptr);
    for (const char* name : { "odd", "word", "blank" }) {
        EXPECT_EQ(symbol(name), nullptr) << name;
        // Looks for the name in double quotes, as the catalogue's complaint writes it. The
        // lookup's own miss uses single quotes and isn't counted.
        EXPECT_EQ(logLinesWith(std::string("\"") + name + "\"").size(), 1u) << name;
    }

    fs::remove(device::resolve("/System/Library/CoreServices/SymbolCatalog.plist"));
    const fs::path otherRoot = m_root / "other";
    fs::create_directories(otherRoot);
    // Moving the root must also drop the symbols read from the old one, or the checkmark would
    // still be found.
    device::setRoot(otherRoot);
    device::clearSystemLogForTesting();
    EXPECT_EQ(symbol("checkmark"), nullptr) << "another root, with no catalogue";
    EXPECT_EQ(symbol("checkmark"), nullptr);
    EXPECT_EQ(logLinesWith("no system symbols").size(), 1u) << "reported once";
}

TEST_F(Images, SymbolsAreSquareTemplatesSizedByTheirConfiguration)
{
    writeCatalog(kCheckmark);
    id plain = symbol("checkmark");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(send<bool()>(plain, sel("isSymbolImage")));
    EXPECT_EQ(send<long()>(plain, sel("renderingMode")), UIImageRenderingModeAutomatic);
    EXPECT_TRUE(UIImageDrawsAsTemplate(plain));
    EXPECT_EQ(UIImageSymbolName(plain), "checkmark");
    const CGSize size = send<CGSize()>(plain, sel("size"));
    EXPECT_EQ(size.width, size.height);
    EXPECT_GT(size.width, 10);

    UIImagePixels pixels;
    ASSERT_TRUE(UIImageGetPixels(plain, &pixels));
    // size is in points, so the pixel width is the size times the scale, rounded to a whole pixel.
    EXPECT_EQ(pixels.width, std::lround(size.width * scaleOf(plain)));
    long inked = 0, clear = 0;
    for (long i = 0; i < pixels.width * pixels.height; ++i) {
        // The OR of the three colour bytes is zero only if each of them is.
        EXPECT_EQ(pixels.rgba[i * 4] | pixels.rgba[i * 4 + 1] | pixels.rgba[i * 4 + 2], 0) << "ink is black";
        // Counts only fully opaque and fully clear pixels; the partly covered ones at stroke edges
        // fall in neither count.
        inked += pixels.rgba[i * 4 + 3] == 255;
        clear += pixels.rgba[i * 4 + 3] == 0;
    }
    EXPECT_GT(inked, 0);
    EXPECT_GT(clear, inked) << "a glyph, not a filled square";

    auto configured = [&](double pointSize, long weight, long scale) {
        id configuration = send<id(double, long, long)>(UIImageSymbolConfigurationClass(),
            sel("configurationWithPointSize:weight:scale:"), pointSize, weight, scale);
        return symbol("checkmark", configuration);
    };
    id pane = configured(18, UIImageSymbolWeightSemibold, UIImageSymbolScaleMedium);
    // At medium scale the point size is the side of the square. Large and small scale move it
    // above and below 18, as the next checks show.
    EXPECT_EQ(send<CGSize()>(pane, sel("size")), CGSizeMake(18, 18));
    EXPECT_EQ(UISymbolConfigurationValuesOf(send<id()>(pane, sel("symbolConfiguration"))).weight, 6);
    EXPECT_GT(send<CGSize()>(configured(18, 6, UIImageSymbolScaleLarge), sel("size")).width, 18);
    EXPECT_LT(send<CGSize()>(configured(18, 6, UIImageSymbolScaleSmall), sel("size")).width, 18);
    // Both glyphs are 40 points at medium scale (2), so the difference in ink can come only from
    // the weight.
    EXPECT_GT(
        inkOf(configured(40, UIImageSymbolWeightBlack, 2)), inkOf(configured(40, UIImageSymbolWeightUltraLight, 2)))
        << "heavier weights draw thicker strokes";
}

TEST_F(Images, RenderingModeMakesANewImageWithTheSamePixels)
{
    writeCatalog(kCheckmark);
    writeFile("/var/mobile/pic.png", png_bytes::encode({ 1, 1, 6, 8, { 10, 20, 30, 40 } }));
    id picture = imageAt("/var/mobile/pic.png");
    id glyph = symbol("checkmark");

    id templated = send<id(long)>(picture, sel("imageWithRenderingMode:"), UIImageRenderingModeAlwaysTemplate);
    EXPECT_EQ(send<long()>(templated, sel("renderingMode")), UIImageRenderingModeAlwaysTemplate);
    EXPECT_TRUE(UIImageDrawsAsTemplate(templated));
    EXPECT_EQ(pixelsOf(templated), pixelsOf(picture));
    EXPECT_EQ(send<long()>(picture, sel("renderingMode")), UIImageRenderingModeAutomatic)
        << "the original is unchanged";
    EXPECT_EQ(send<CGSize()>(templated, sel("size")), send<CGSize()>(picture, sel("size")));

    // In automatic mode a symbol draws as a template, so original has to be asked for explicitly.
    // The result is still a symbol and keeps its name.
    id original = send<id(long)>(glyph, sel("imageWithRenderingMode:"), UIImageRenderingModeAlwaysOriginal);
    EXPECT_FALSE(UIImageDrawsAsTemplate(original)) << "a symbol forced to original draws its pixels";
    EXPECT_TRUE(send<bool()>(original, sel("isSymbolImage")));
    EXPECT_EQ(UIImageSymbolName(original), "checkmark");
    // Mode 2 is always-template: a symbol forced to original can be turned back.
    EXPECT_TRUE(UIImageDrawsAsTemplate(send<id(long)>(original, sel("imageWithRenderingMode:"), 2L)));
}

TEST_F(Images, TintingPaintsTheMaskInTheColourAndIgnoresTheViewTint)
{
    writeCatalog(kCheckmark);
    id glyph = send<id(long)>(symbol("checkmark"), sel("imageWithRenderingMode:"), UIImageRenderingModeAlwaysTemplate);
    const Bytes mask = pixelsOf(glyph);

    id white = whiteColor();
    id tinted = send<id(id)>(glyph, sel("imageWithTintColor:"), white);
    ASSERT_NE(tinted, nullptr);
    EXPECT_NE(tinted, glyph);
    EXPECT_EQ(UIImageTintColor(tinted), white);
    // The source was an always-template image, but the tinted copy is always-original, which is
    // what keeps a view's tint from painting over the chosen colour.
    EXPECT_EQ(send<long()>(tinted, sel("renderingMode")), UIImageRenderingModeAlwaysOriginal);
    EXPECT_FALSE(UIImageDrawsAsTemplate(tinted));
    EXPECT_EQ(send<CGSize()>(tinted, sel("size")), send<CGSize()>(glyph, sel("size")));
    const Bytes painted = pixelsOf(tinted);
    ASSERT_EQ(painted.size(), mask.size());
    for (size_t i = 0; i < mask.size(); i += 4) {
        // The AND of the three colour bytes is 255 only if each is 255. Clear pixels are painted
        // white as well, and only the alpha carries the shape.
        EXPECT_EQ(painted[i] & painted[i + 1] & painted[i + 2], 255);
        EXPECT_EQ(painted[i + 3], mask[i + 3]);
    }
    EXPECT_EQ(pixelsOf(glyph), mask) << "the source keeps its pixels";
    EXPECT_EQ(UIImageTintColor(glyph), nullptr);

    // A picture's colours are replaced and its alpha is scaled by the colour's alpha.
    writeFile("/var/mobile/pic.png", png_bytes::encode({ 2, 1, 6, 8, { 10, 20, 30, 200, 1, 2, 3, 0 } }));
    // The colour's 0.2 becomes 51 of 255, and its alpha of 0.5 turns the first pixel's 200 into
    // 100. The second pixel had alpha 0 and stays clear, though its colour bytes change too.
    id green = colorWithRed(0.0, 1.0, 0.2, 0.5);
    EXPECT_EQ(pixelsOf(send<id(id)>(imageAt("/var/mobile/pic.png"), sel("imageWithTintColor:"), green)),
        (Bytes { 0, 255, 51, 100, 0, 255, 51, 0 }));

    EXPECT_EQ(pixelsOf(send<id(id)>(glyph, sel("imageWithTintColor:"), nullptr)), mask) << "no colour, no change";
}

// Hosts make the same symbols on every layout pass: each is drawn once for its size and weight,
// and tinted once for each colour, and the images share those pixels.
TEST_F(Images, ASymbolIsDrawnOnceForEachSizeAndWeightAndTintedOnceForEachColour)
{
    writeCatalog(kCheckmark);
    const auto configured = [&](double pointSize, long weight) {
        return symbol("checkmark",
            send<id(double, long, long)>(UIImageSymbolConfigurationClass(),
                sel("configurationWithPointSize:weight:scale:"), pointSize, weight, UIImageSymbolScaleMedium));
    };
    // Returns the address of the pixels, not a copy, so equal results mean one shared buffer. The
    // images stay in the fixture's pool until the test ends, so the address remains valid.
    const auto pixelsAt = [](id image) {
        UIImagePixels pixels;
        EXPECT_TRUE(UIImageGetPixels(image, &pixels));
        return pixels.rgba;
    };
    const auto tinted = [](id image, id colour) { return send<id(id)>(image, sel("imageWithTintColor:"), colour); };
    id white = whiteColor();
    id red = colorWithRed(1.0, 0.0, 0.0, 1.0);

    id first = configured(20, UIImageSymbolWeightRegular);
    id again = configured(20, UIImageSymbolWeightRegular);
    // Two image objects over one buffer: it is the drawing that is shared, not the image.
    EXPECT_NE(first, again);
    EXPECT_EQ(pixelsAt(first), pixelsAt(again));
    EXPECT_NE(pixelsAt(configured(20, UIImageSymbolWeightBold)), pixelsAt(first));
    EXPECT_NE(pixelsAt(configured(24, UIImageSymbolWeightRegular)), pixelsAt(first));

    // Tinted from two separate images, yet the buffer is the same, so the tinted pixels are shared
    // by symbol and colour and not tied to one image object.
    EXPECT_EQ(pixelsAt(tinted(first, white)), pixelsAt(tinted(again, white)));
    EXPECT_NE(pixelsAt(tinted(first, red)), pixelsAt(tinted(first, white)));
    EXPECT_EQ(pixelsOf(tinted(again, red)), pixelsOf(tinted(configured(20, UIImageSymbolWeightRegular), red)));
    EXPECT_EQ(pixelsAt(first), pixelsAt(again)) << "tinting leaves the shared mask as it was";
}

// The catalogue staged into every device root covers every symbol the system asks for by name,
// and each of its entries is well formed and draws something.
TEST_F(Images, StagedCatalogueCoversTheSymbolsTheSystemNames)
{
    // Leaves the private root for the one in the source tree, since the test is about the
    // catalogue kept there.
    device::setRoot(fs::path(LUMIQA_SOURCE_DIR) / "sim/root-template");
    for (const char* name : { "chevron.backward", "checkmark", "arrow.clockwise" })
        EXPECT_NE(symbol(name), nullptr) << name;

    const fs::path file
        = fs::path(LUMIQA_SOURCE_DIR) / "sim/root-template/System/Library/CoreServices/SymbolCatalog.plist";
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t listed = 0;
    // Relies on the file's layout: symbol names are the keys indented by exactly two tabs, and
    // deeper keys such as Strokes don't match. The pattern is 8 characters long (a newline, two
    // tabs and the 5 of the tag), hence at + 8 for the start of the name.
    for (size_t at = text.find("\n\t\t<key>"); at != std::string::npos; at = text.find("\n\t\t<key>", at + 1)) {
        const size_t start = at + 8;
        const std::string name = text.substr(start, text.find('<', start) - start);
        id image = symbol(name.c_str());
        ASSERT_NE(image, nullptr) << name;
        EXPECT_GT(inkOf(image), 0) << name;
        ++listed;
    }
    // Guards against an empty loop: if the file could not be opened or its indentation changed, no
    // names would be found and the checks above would pass without testing anything.
    EXPECT_GT(listed, 3u);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty log.
    EXPECT_TRUE(device::systemLogLines().empty()) << device::systemLogLines().front();
}

} // namespace
