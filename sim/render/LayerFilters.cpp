/*
 * Turns a layer's filters and compositing filter into a LayerEffects value and carries out the
 * pixel work it asks for. readLayerEffects gathers the filters in list order, then the blend mode;
 * the renderer widens its clip by spread() before it draws the group, and passes the finished
 * pixels to applyLayerFilters. Blend modes with a Cairo operator are only recorded here, while
 * plus-darker, which has none, is computed pixel by pixel in plusDarkerPixels.
 */
#include "sim/render/LayerFilters.h"

#include "sim/render/ColourFilters.h"
#include "sim/render/GaussianBlur.h"
#include "sim/tree/ObjectReads.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/LayerMessages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace sim {

namespace {

constexpr double kDefaultBlurRadius = 10;
constexpr double kVibrantAlpha = 0.5;

struct NamedOperator {
    std::string_view name;
    cairo_operator_t cairoOperator;
};

constexpr NamedOperator kBlendModes[] = {
    { "multiply", CAIRO_OPERATOR_MULTIPLY },
    { "screen", CAIRO_OPERATOR_SCREEN },
    { "overlay", CAIRO_OPERATOR_OVERLAY },
    { "darken", CAIRO_OPERATOR_DARKEN },
    { "lighten", CAIRO_OPERATOR_LIGHTEN },
    { "colorDodge", CAIRO_OPERATOR_COLOR_DODGE },
    { "colorBurn", CAIRO_OPERATOR_COLOR_BURN },
    { "softLight", CAIRO_OPERATOR_SOFT_LIGHT },
    { "hardLight", CAIRO_OPERATOR_HARD_LIGHT },
    { "difference", CAIRO_OPERATOR_DIFFERENCE },
    { "exclusion", CAIRO_OPERATOR_EXCLUSION },
    { "plusL", CAIRO_OPERATOR_ADD },
    { "plusLighter", CAIRO_OPERATOR_ADD },
};

// The name is copied into a string of its own; a filter that is neither a string nor answers
// `name` gives an empty one, which matches no filter or blend mode below.
std::string filterName(id filter)
{
    if (isNSString(filter))
        return std::string(NSStringView(filter));
    if (respondsTo(filter, SEL_("name")))
        return std::string(NSStringView(send<id()>(filter, SEL_("name"))));
    return {};
}

// A number parameter of a filter object, or `fallback` (always for a filter given by name).
double parameter(id filter, const char* key, double fallback)
{
    if (isNSString(filter) || !respondsTo(filter, SEL_("valueForKey:")))
        return fallback;
    id value = send<id(id)>(filter, SEL_("valueForKey:"), NSStr(key));
    if (!respondsTo(value, SEL_("doubleValue")))
        return fallback;
    const double number = doubleValueOf(value);
    // A NaN or infinite radius would otherwise reach spread() and, through it, the renderer's clip
    // rectangle.
    return std::isfinite(number) ? number : fallback;
}

void readFilter(id filter, LayerEffects& effects)
{
    const std::string name = filterName(filter);
    using Kind = LayerFilter::Kind;
    if (name == "gaussianBlur")
        effects.filters.push_back(
            { Kind::GaussianBlur, std::max(0.0, parameter(filter, "inputRadius", kDefaultBlurRadius)) });
    else if (name == "colorSaturate")
        effects.filters.push_back({ Kind::Saturate, parameter(filter, "inputAmount", 1) });
    else if (name == "colorBrightness")
        effects.filters.push_back({ Kind::Brightness, parameter(filter, "inputAmount", 0) });
    else if (std::string_view(name).starts_with("vibrant")) {
        effects.filters.push_back({ Kind::Saturate, 0 });
        // Multiplied, not set, so two vibrant filters leave 0.25. The filter pushed above also
        // keeps empty() false, without which the renderer would skip the group and this alpha.
        effects.alpha *= kVibrantAlpha;
    }
}

void readBlendMode(id compositingFilter, LayerEffects& effects)
{
    std::string name = filterName(compositingFilter);
    // Cutting the suffix lets one table entry serve both spellings: "multiplyBlendMode" becomes
    // "multiply". An unmatched name leaves the blend Normal.
    if (name.ends_with("BlendMode"))
        name.resize(name.size() - std::string_view("BlendMode").size());
    if (name == "plusD" || name == "plusDarker") {
        effects.blend = BlendMode::PlusDarker;
        return;
    }
    for (const NamedOperator& mode : kBlendModes) {
        if (mode.name == name) {
            effects.blend = BlendMode::Cairo;
            effects.cairoOperator = mode.cairoOperator;
            return;
        }
    }
}

// Product of two 0..255 values divided by 255 and rounded to nearest: 255 with 128 gives 128.
inline uint32_t scaled(uint32_t channel, uint32_t factor) { return (channel * factor + 127) / 255; }

} // namespace

// Radii of several blurs add up: 10 and 5 give 3 * 15 + 1 = 46 points. Saturation and brightness
// move no pixels, so they add nothing.
double LayerEffects::spread() const
{
    double radius = 0;
    for (const LayerFilter& filter : filters) {
        if (filter.kind == LayerFilter::Kind::GaussianBlur)
            radius += filter.amount;
    }
    return radius > 0 ? 3 * radius + 1 : 0;
}

LayerEffects readLayerEffects(id layer)
{
    LayerEffects effects;
    for (id filter : NSArrayObjects(filtersOf(layer)))
        readFilter(filter, effects);
    if (id compositing = compositingFilterOf(layer))
        readBlendMode(compositing, effects);
    return effects;
}

// Works in place, so each filter sees the result of the one before. Radii become pixels here: 10
// points at scale 3 blur by 30.
void applyLayerFilters(PixelView image, const std::vector<LayerFilter>& filters, double scale)
{
    for (const LayerFilter& filter : filters) {
        switch (filter.kind) {
        case LayerFilter::Kind::GaussianBlur: gaussianBlur(image, filter.amount * scale); break;
        case LayerFilter::Kind::Saturate: saturatePixels(image, filter.amount); break;
        case LayerFilter::Kind::Brightness: brightenPixels(image, 1 + filter.amount); break;
        }
    }
}

void plusDarkerPixels(PixelView destination, PixelView source, int offsetX, int offsetY, double alpha)
{
    const auto factor = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    // Bounds are in source coordinates: with offsetY -3 reading starts at source row 3, which
    // lands on destination row 0. Without overlap the range is empty and the loop doesn't run.
    const int fromY = std::max(0, -offsetY), toY = std::min(source.height, destination.height - offsetY);
    const int fromX = std::max(0, -offsetX), toX = std::min(source.width, destination.width - offsetX);
    for (int y = fromY; y < toY; ++y) {
        const uint32_t* in = source.row(y);
        uint32_t* out = destination.row(y + offsetY) + offsetX;
        for (int x = fromX; x < toX; ++x) {
            const uint32_t s = in[x];
            const uint32_t sa = scaled(alphaOf(s), factor);
            if (sa == 0)
                continue;
            const uint32_t d = out[x];
            const uint32_t da = alphaOf(d);
            const uint32_t both = scaled(sa, da);
            const uint32_t ra = sa + da - both;
            auto channel = [&](uint32_t sc, uint32_t dc) {
                // Signed, because the difference can fall below zero: over opaque pixels, 200 and
                // 100 give 45, but 100 and 100 give -55, clamped to 0. The upper limit ra keeps
                // the colour within its alpha, as premultiplied pixels require.
                const int value = static_cast<int>(scaled(sc, factor) + dc) - static_cast<int>(both);
                return static_cast<uint32_t>(std::clamp(value, 0, static_cast<int>(ra)));
            };
            out[x] = packPixel(
                ra, channel(redOf(s), redOf(d)), channel(greenOf(s), greenOf(d)), channel(blueOf(s), blueOf(d)));
        }
    }
}

} // namespace sim
