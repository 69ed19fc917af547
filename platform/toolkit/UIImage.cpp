/*
 * Loads images from PNG files, draws symbols from a catalogue and derives recoloured or re-moded
 * versions of both. Each image holds a small state record and references to its pixel data, colour
 * and origin; a derived image copies the record and starts from the same references. Tinting
 * stores only a base image, a colour and an alpha, and UIImageGetPixels paints the result when the
 * pixels are first wanted, so pixels should be read through it and not from the ivar. Missing
 * files and unknown symbols give null.
 */
#include "platform/toolkit/UIImage.h"

#include "platform/foundation/DeviceFile.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIImageSymbolConfiguration.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/GlyphRasterizer.h"
#include "platform/toolkit/internal/PngReader.h"
#include "platform/toolkit/internal/SymbolCatalog.h"
#include "platform/toolkit/internal/SymbolImageCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

// A symbol drawn with no point size is as large as body text.
constexpr double kDefaultSymbolPointSize = 17;

// Stored by value in the _state ivar. Its row in UIImageClass spells the members out in order,
// qqdqBd, so a member added or moved here has to be matched there.
struct ImageState {
    long pixelWidth { 0 };
    long pixelHeight { 0 };
    double scale { 1 };
    long renderingMode { UIImageRenderingModeAutomatic };
    bool symbol { false };
    double tintAlpha { 1 }; // for a tinted image not yet drawn: the alpha its mask is scaled by
};

struct Ivars {
    Ivar state, pixels, tintColor, symbolName, path, configuration, tintBase;
};

const Ivars& ivars()
{
    static Ivars all = [] {
        Class cls = UIImageClass();
        return Ivars { class_getInstanceVariable(cls, "_state"), class_getInstanceVariable(cls, "_pixels"),
            class_getInstanceVariable(cls, "_tintColor"), class_getInstanceVariable(cls, "_symbolName"),
            class_getInstanceVariable(cls, "_path"), class_getInstanceVariable(cls, "_symbolConfiguration"),
            class_getInstanceVariable(cls, "_tintBase") };
    }();
    return all;
}

ImageState& stateOf(id image) { return object_ivarStorage<ImageState>(image, ivars().state); }

void setPixels(id image, const toolkit::Bitmap& bitmap)
{
    // The size must change together with the data, as readers of the pixels take their bounds from
    // it.
    object_setIvar(image, ivars().pixels, NSDataWithBytes(bitmap.rgba));
    stateOf(image).pixelWidth = bitmap.width;
    stateOf(image).pixelHeight = bitmap.height;
}

// A new image (+1) of the same class as `source` with all of its state; the pixels are shared.
id derive(id source)
{
    // init resets the state to its defaults, so the copy has to come after it.
    id image = send<id()>(send<id()>(object_getClass(source), SEL_("alloc")), SEL_("init"));
    stateOf(image) = stateOf(source);
    // tintBase comes along too, so a copy of a tinted image not yet painted can still paint
    // itself.
    for (Ivar ivar : { ivars().pixels, ivars().tintColor, ivars().symbolName, ivars().path, ivars().configuration,
             ivars().tintBase })
        object_setIvar(image, ivar, object_getIvar(source, ivar));
    return image;
}

// 2 or 3 for a file named like "header@2x.png", else 1.
double scaleFromFileName(const std::filesystem::path& path)
{
    const std::string stem = path.stem().string();
    if (stem.ends_with("@2x"))
        return 2;
    if (stem.ends_with("@3x"))
        return 3;
    return 1;
}

double screenScale()
{
    Class screenClass = objc_getClass("UIScreen");
    // Falls back to 1 when the screen class is absent or does not know mainScreen; a scale of 0 or
    // less counts as 1 as well, so the result can be divided by.
    if (!screenClass || !class_respondsToSelector(object_getClass(screenClass), SEL_("mainScreen")))
        return 1;
    id screen = send<id()>(screenClass, SEL_("mainScreen"));
    const double scale = screen ? scaleOf(screen) : 0;
    return scale > 0 ? scale : 1;
}

double symbolScaleFactor(long scale)
{
    switch (scale) {
    case UIImageSymbolScaleSmall: return 0.8;
    case UIImageSymbolScaleLarge: return 1.25;
    default: return 1;
    }
}

// Stroke width as a share of the point size; weights outside 1..9 count as regular.
double strokeShare(long weight)
{
    if (weight < UIImageSymbolWeightUltraLight || weight > UIImageSymbolWeightBlack)
        weight = UIImageSymbolWeightRegular;
    // A weight of 4 gives 0.04 + 0.048 = 0.088, and 9 gives 0.148.
    return 0.04 + 0.012 * static_cast<double>(weight);
}

// An image made with a plain alloc/init is empty, at scale 1.
id initImage(id self, SEL)
{
    // Puts the member defaults in place, above all scale 1, which size divides by.
    stateOf(self) = ImageState {};
    return self;
}

id initWithContentsOfFile(id self, SEL, id devicePath)
{
    initImage(self, nullptr);
    const std::string_view path = NSStringView(devicePath);
    const std::filesystem::path file = path.empty() ? std::filesystem::path() : device::resolve(path);
    device::DeviceFile opened = device::DeviceFile::open(file);
    // An absent file is an ordinary miss and gives null without a log line, while a file that is
    // there but cannot be read or decoded is logged below. Both ways release self, as the caller
    // gets null and has nothing left to release.
    if (path.empty() || opened.isAbsent()) {
        self->release();
        return nullptr;
    }
    const std::optional<std::string> bytes = opened.readAll(toolkit::kMaxPngFileSize);
    // Starts as the file's own reason, which is what gets logged if reading failed; readPng
    // receives it to report a decoding error.
    std::string error = opened.reason();
    std::optional<toolkit::Bitmap> bitmap = bytes ? toolkit::readPng(*bytes, &error) : std::nullopt;
    if (!bitmap) {
        device::systemLog("UIImage: cannot read " + std::string(path) + ": " + error);
        self->release();
        return nullptr;
    }
    setPixels(self, *bitmap);
    stateOf(self).scale = scaleFromFileName(file);
    object_setIvar(self, ivars().path, NSStr(path));
    return self;
}

id imageWithContentsOfFile(id cls, SEL, id devicePath)
{
    return objc_autorelease(send<id(id)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithContentsOfFile:"), devicePath));
}

id imageNamed(id cls, SEL, id name)
{
    std::string base(NSStringView(name));
    if (base.empty())
        return nullptr;
    if (base.ends_with(".png"))
        base.resize(base.size() - 4);
    id bundle = send<id()>(objc_getClass("NSBundle"), SEL_("mainBundle"));
    // "icon.png" and "icon" both look for icon, icon@3x and icon@2x in that order, and the first
    // path found decides, even if its file then fails to load.
    for (const char* suffix : { "", "@3x", "@2x" }) {
        id path = send<id(id, id)>(bundle, SEL_("pathForResource:ofType:"), NSStr(base + suffix), NSStr("png"));
        if (path)
            return send<id(id)>(cls, SEL_("imageWithContentsOfFile:"), path);
    }
    return nullptr;
}

id systemImageNamedWithConfiguration(id cls, SEL, id name, id configuration)
{
    const std::string_view symbolName = NSStringView(name);
    const toolkit::SymbolGlyph* glyph = toolkit::SymbolCatalog::current().find(symbolName);
    if (!glyph) {
        // As the device says it, so that a host asking for a symbol the catalogue lacks shows in
        // its log rather than only as a blank where the symbol should be.
        device::systemLog("No symbol named '" + std::string(symbolName) + "' found in system symbol set");
        return nullptr;
    }

    const UISymbolConfigurationValues values = UISymbolConfigurationValuesOf(configuration);
    const double pointSize = values.pointSize > 0 ? values.pointSize : kDefaultSymbolPointSize;
    const double points = pointSize * symbolScaleFactor(values.scale);
    const double pixelScale = screenScale();
    // 17 points at the large scale on a 3x screen: 17 * 1.25 * 3 = 63.75, so 64 pixels a side. The
    // lower bound of one pixel keeps a tiny size from rounding to an empty bitmap.
    const long side = std::max(1L, std::lround(points * pixelScale));
    // Based on the point size before the symbol scale, so small and large variants keep the same
    // stroke: 17 points at weight 4 and 3x give 17 * 0.088 * 3 = 4.488 pixels.
    const double strokeWidth = std::max(1.0, pointSize * strokeShare(values.weight) * pixelScale);

    id image = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    // The drawing is passed as a callable, so the cache decides whether it has to run. Name, side
    // and stroke width are what it is given to tell symbols apart.
    object_setIvar(image, ivars().pixels, toolkit::symbolPixels(symbolName, side, strokeWidth, [&] {
        return toolkit::drawGlyph(*glyph, side, strokeWidth);
    }));
    stateOf(image).pixelWidth = stateOf(image).pixelHeight = side;
    stateOf(image).scale = pixelScale;
    stateOf(image).symbol = true;
    object_setIvar(image, ivars().symbolName, NSStr(symbolName));
    object_setIvar(image, ivars().configuration, configuration);
    return objc_autorelease(image);
}

id systemImageNamed(id cls, SEL, id name)
{
    return send<id(id, id)>(cls, SEL_("systemImageNamed:withConfiguration:"), name, nullptr);
}

CGSize size(id self, SEL)
{
    const ImageState& s = stateOf(self);
    return CGSize { static_cast<double>(s.pixelWidth) / s.scale, static_cast<double>(s.pixelHeight) / s.scale };
}

double scale(id self, SEL) { return stateOf(self).scale; }
long renderingMode(id self, SEL) { return stateOf(self).renderingMode; }
bool isSymbolImage(id self, SEL) { return stateOf(self).symbol; }
id symbolConfiguration(id self, SEL) { return object_getIvar(self, ivars().configuration); }

id imageWithRenderingMode(id self, SEL, long mode)
{
    if (mode == stateOf(self).renderingMode)
        return objc_autorelease(self->retain());
    id image = derive(self);
    stateOf(image).renderingMode = mode;
    return objc_autorelease(image);
}

uint8_t channel(double component) { return static_cast<uint8_t>(std::lround(std::clamp(component, 0.0, 1.0) * 255)); }

// Tinting is lazy: hosts re-tint images on every layout pass, and only drawing needs the
// pixels. A tinted image keeps the untinted image it stems from and the alpha its mask is
// scaled by; tinting it again replaces the colour and multiplies the alpha, so chains of
// tints never pile up.
id imageWithTintColor(id self, SEL, id color)
{
    double rgba[4];
    if (!UIColorGetRGBA(color, rgba))
        return objc_autorelease(self->retain());

    id base = object_getIvar(self, ivars().tintBase);
    // The alpha gathers over a chain: 0.5 tinted again at 0.5 gives 0.25. With no base, self is
    // untinted and counts as 1.
    const double alpha = (base ? stateOf(self).tintAlpha : 1.0) * std::clamp(rgba[3], 0.0, 1.0);
    id image = derive(self);
    // The base is never itself a tinted image, so painting goes one level deep however many tints
    // were applied.
    object_setIvar(image, ivars().tintBase, base ? base : self);
    // Drops the shared pixels; null pixels with a base are the sign that painting is still due.
    object_setIvar(image, ivars().pixels, nullptr);
    stateOf(image).tintAlpha = alpha;
    // The colour is now part of the image, so it must not be drawn as a template and recoloured.
    stateOf(image).renderingMode = UIImageRenderingModeAlwaysOriginal;
    object_setIvar(image, ivars().tintColor, color);
    return objc_autorelease(image);
}

// Paints a lazily tinted image's mask in its colour, once, at the first look at its pixels.
void materialiseTint(id image)
{
    double rgba[4] = { 0, 0, 0, 1 };
    UIColorGetRGBA(object_getIvar(image, ivars().tintColor), rgba);
    id base = object_getIvar(image, ivars().tintBase);
    UIImagePixels source;
    UIImageGetPixels(base, &source);
    const std::array<uint8_t, 3> colour { channel(rgba[0]), channel(rgba[1]), channel(rgba[2]) };
    const double alpha = stateOf(image).tintAlpha;
    const auto tint = [&] {
        toolkit::Bitmap tinted;
        tinted.width = source.width;
        tinted.height = source.height;
        tinted.rgba.resize(size_t(source.width) * source.height * 4);
        for (size_t i = 0; i < tinted.rgba.size(); i += 4) {
            std::copy(colour.begin(), colour.end(), tinted.rgba.begin() + static_cast<ptrdiff_t>(i));
            // Only the base's alpha counts as the mask: 200 at a tint alpha of 0.25 becomes 50.
            // The base's own colours are dropped.
            tinted.rgba[i + 3] = static_cast<uint8_t>(std::lround(source.rgba[i + 3] * alpha));
        }
        return tinted;
    };
    // A symbol's mask is the cache's own, so its tints are kept beside it.
    id kept = stateOf(base).symbol
        ? toolkit::tintedSymbolPixels(object_getIvar(base, ivars().pixels), colour, alpha, tint)
        : nullptr;
    // A base that is no symbol, or a null answer from the cache, leaves the image with pixels of
    // its own.
    if (!kept) {
        setPixels(image, tint());
        return;
    }
    object_setIvar(image, ivars().pixels, kept);
    stateOf(image).pixelWidth = source.width;
    stateOf(image).pixelHeight = source.height;
}

id imageDescription(id self, SEL)
{
    const ImageState& s = stateOf(self);
    std::string source = stateOf(self).symbol ? "symbol(" + std::string(UIImageSymbolName(self)) + ")"
                                              : std::string(UIImageFilePath(self));
    char text[128];
    const CGSize points = size(self, nullptr);
    std::snprintf(text, sizeof text, " {%g, %g} scale %g renderingMode %ld", points.width, points.height, s.scale,
        s.renderingMode);
    char head[48];
    std::snprintf(head, sizeof head, "<UIImage:%p> ", static_cast<void*>(self));
    return NSStr(head + source + text);
}

// Images are immutable, so a copy is the image itself.
id copyImage(id self, SEL) { return self->retain(); }

} // namespace

Class UIImageClass()
{
    static Class cls = defineClass({
        .name = "UIImage",
        .superclass = objc_getClass("NSObject"),
        .ivars = {
            IvarRow { "_state", sizeof(ImageState), 3, "{ImageState=qqdqBd}" },
            objectIvar("_pixels"),
            objectIvar("_tintColor"),
            objectIvar("_symbolName"),
            objectIvar("_path"),
            objectIvar("_symbolConfiguration"),
            objectIvar("_tintBase"),
        },
        .methods = {
            { "init", initImage },
            { "initWithContentsOfFile:", initWithContentsOfFile },
            { "size", size },
            { "scale", scale },
            { "renderingMode", renderingMode },
            { "imageWithRenderingMode:", imageWithRenderingMode },
            { "imageWithTintColor:", imageWithTintColor },
            { "isSymbolImage", isSymbolImage },
            { "symbolConfiguration", symbolConfiguration },
            { "description", imageDescription },
            { "copy", copyImage },
        },
        .classMethods = {
            { "imageWithContentsOfFile:", imageWithContentsOfFile },
            { "imageNamed:", imageNamed },
            { "systemImageNamed:", systemImageNamed },
            { "systemImageNamed:withConfiguration:", systemImageNamedWithConfiguration },
        },
    });
    return cls;
}

bool isUIImage(id object) { return object_isKindOfClass(object, UIImageClass()); }

bool UIImageGetPixels(id image, UIImagePixels* pixels)
{
    // On anything but a UIImage the output struct is left untouched, so check the result before
    // reading it.
    if (!isUIImage(image))
        return false;
    // The first request on a tinted image changes the object; later ones find the pixels and skip
    // the painting.
    if (!object_getIvar(image, ivars().pixels) && object_getIvar(image, ivars().tintBase))
        materialiseTint(image);
    const ImageState& s = stateOf(image);
    pixels->width = s.pixelWidth;
    pixels->height = s.pixelHeight;
    pixels->rgba = NSDataBytes(object_getIvar(image, ivars().pixels)).data();
    return true;
}

bool UIImageDrawsAsTemplate(id image)
{
    if (!image)
        return false;
    // Asked by message, so overrides count. In automatic mode symbols are templates and file
    // images are not; a freshly tinted image is always-original and gives false.
    const long mode = send<long()>(image, SEL_("renderingMode"));
    return mode == UIImageRenderingModeAlwaysTemplate
        || (mode == UIImageRenderingModeAutomatic && send<bool()>(image, SEL_("isSymbolImage")));
}

std::string_view UIImageSymbolName(id image)
{
    return isUIImage(image) ? NSStringView(object_getIvar(image, ivars().symbolName)) : std::string_view();
}

std::string_view UIImageFilePath(id image)
{
    return isUIImage(image) ? NSStringView(object_getIvar(image, ivars().path)) : std::string_view();
}

// Null for an image never tinted; otherwise the colour of the latest tint.
id UIImageTintColor(id image) { return isUIImage(image) ? object_getIvar(image, ivars().tintColor) : nullptr; }
