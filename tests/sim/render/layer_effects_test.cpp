// What a layer's filters and compositing filter, and a visual-effect view's blur, change in the
// picture: each drawn with and without, so taking a filter off or hiding a blur shows in the
// pixels, and blend modes composited with the colours their formulas give.
#include "tests/support/CaseName.h"
#include "tests/support/RenderCanvas.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIBlurEffect.h"
#include "platform/toolkit/UIVisualEffectView.h"
#include "platform/toolkit/ViewMessages.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A filter object as the platform's filter class makes them: a name and input values by key.
Class filterObjectClass()
{
    static Class cls = defineClass({
        .name = "LumiqaRenderTestFilter",
        .superclass = objc_getClass("NSObject"),
        .ivars = { objectIvar("_name"), objectIvar("_amount") },
        .methods = {
            { "name", +[](id self, SEL) {
                return object_getIvar(self, class_getInstanceVariable(object_getClass(self), "_name"));
            } },
            { "valueForKey:", +[](id self, SEL, id) {
                return object_getIvar(self, class_getInstanceVariable(object_getClass(self), "_amount"));
            } },
        },
    });
    return cls;
}

// A filter object named `name` whose every input value is `amount`.
id filterObject(const char* name, double amount)
{
    id filter = objc_autorelease(send<id()>(filterObjectClass(), SEL_("new")));
    object_setIvar(filter, class_getInstanceVariable(filterObjectClass(), "_name"), NSStr(name));
    object_setIvar(filter, class_getInstanceVariable(filterObjectClass(), "_amount"), NSNumberWithDouble(amount));
    return filter;
}

int spread(const Channels& a, const Channels& b)
{
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

class LayerEffects : public RenderCanvas {
protected:
    // A white canvas of 100 x 100 points with a red 40 x 40 square at (30, 30) that carries
    // `filters` (none: no filters).
    static sim::CairoImage drawSquare(id filters)
    {
        id root = makeLayer(CGRectMake(0, 0, 100, 100), cgColour(1, 1, 1));
        id square = makeLayer(CGRectMake(30, 30, 40, 40), cgColour(1, 0, 0));
        setFilters(square, filters);
        addSublayer(root, square);
        return draw(root, 100, 100);
    }
};

TEST_F(LayerEffects, GaussianBlurSpreadsTheContentAndWidensWithItsRadius)
{
    const sim::CairoImage plain = drawSquare(nullptr);
    const sim::CairoImage named = drawSquare(NSArrayOf({ NSStr("gaussianBlur") }));
    const sim::CairoImage narrow = drawSquare(NSArrayOf({ filterObject("gaussianBlur", 2) }));

    // Just outside the square: white without the filter, reddened by it.
    EXPECT_EQ(pixelAt(plain, 27, 50), (Channels { 255, 255, 255, 255 }));
    EXPECT_LT(pixelAt(named, 27, 50).green, 200) << "the square's red spreads out";
    // Inside the edge the square is no longer fully red; the centre of a wide square still is.
    EXPECT_GT(pixelAt(named, 31, 50).green, 20);
    EXPECT_EQ(pixelAt(plain, 31, 50), (Channels { 255, 0, 0, 255 }));
    EXPECT_LT(pixelAt(narrow, 50, 50).green, 5);
    // A radius of 2 points reaches less far than the default.
    EXPECT_GT(pixelAt(narrow, 24, 50).green, pixelAt(named, 24, 50).green);
}

TEST_F(LayerEffects, ColourFiltersTakeTheColourOutAndAreGoneWithTheFilters)
{
    struct Case {
        const char* what;
        id filters;
    };
    const Channels red { 255, 0, 0, 255 };
    EXPECT_EQ(pixelAt(drawSquare(nullptr), 50, 50), red);
    EXPECT_EQ(pixelAt(drawSquare(NSArrayOf({})), 50, 50), red) << "an empty list filters nothing";
    EXPECT_EQ(pixelAt(drawSquare(NSArrayOf({ NSStr("noSuchFilter") })), 50, 50), red) << "unknown names draw plainly";
    for (const Case& c : { Case { "vibrant", NSArrayOf({ NSStr("vibrantColorMatrix") }) },
             Case { "saturate 0", NSArrayOf({ filterObject("colorSaturate", 0) }) } }) {
        const Channels filtered = pixelAt(drawSquare(c.filters), 50, 50);
        EXPECT_LT(std::abs(filtered.red - filtered.green), 10) << c.what << ": grey, not red " << filtered;
        EXPECT_GT(filtered.green, 40) << c.what << ": " << filtered;
    }
    // Vibrancy also lets the white behind show through: lighter than the grey of red alone.
    const Channels vibrant = pixelAt(drawSquare(NSArrayOf({ NSStr("vibrantColorMatrix") })), 50, 50);
    const Channels grey = pixelAt(drawSquare(NSArrayOf({ filterObject("colorSaturate", 0) })), 50, 50);
    EXPECT_GT(vibrant.green, grey.green + 40);
}

struct BlendCase {
    const char* name;
    const char* compositingFilter; // none: no compositing filter
    double expected[3];            // over a backdrop of (0.5, 0.25, 0.75), source 0.8 grey
};

void PrintTo(const BlendCase& c, std::ostream* out)
{
    *out << c.name << ": " << (c.compositingFilter ? c.compositingFilter : "none") << " -> (" << c.expected[0] << ", "
         << c.expected[1] << ", " << c.expected[2] << ")";
}

class BlendModes : public LayerEffects, public testing::WithParamInterface<BlendCase> { };

// The backdrop and the blended layer inside a parent at an offset that is itself drawn as a
// group (opacity below 1), so the blend reaches into a group's surface, not only the canvas.
TEST_P(BlendModes, CompositeWithTheirFormula)
{
    const BlendCase& c = GetParam();
    id root = makeLayer(CGRectMake(0, 0, 80, 80));
    id parent = makeLayer(CGRectMake(10, 10, 60, 60));
    setOpacity(parent, 0.999f);
    addSublayer(root, parent);
    addSublayer(parent, makeLayer(CGRectMake(0, 0, 60, 60), cgColour(0.5, 0.25, 0.75)));
    id top = makeLayer(CGRectMake(20, 20, 30, 30), cgColour(0.8, 0.8, 0.8));
    if (c.compositingFilter)
        setCompositingFilter(top, NSStr(c.compositingFilter));
    addSublayer(parent, top);

    const sim::CairoImage image = draw(root, 80, 80);
    const Channels blended = pixelAt(image, 45, 45);
    EXPECT_NEAR(blended.red, c.expected[0] * 255, 3) << blended;
    EXPECT_NEAR(blended.green, c.expected[1] * 255, 3) << blended;
    EXPECT_NEAR(blended.blue, c.expected[2] * 255, 3) << blended;
    EXPECT_NEAR(pixelAt(image, 15, 15).green, 64, 2) << "the backdrop beside the layer is left as it is";
    EXPECT_EQ(pixelAt(image, 5, 5).alpha, 0) << "nothing is drawn outside the parent";
}

INSTANTIATE_TEST_SUITE_P(Layers, BlendModes,
    testing::Values(BlendCase { "None", nullptr, { 0.8, 0.8, 0.8 } },
        BlendCase { "UnknownName", "noSuchBlendMode", { 0.8, 0.8, 0.8 } },
        BlendCase { "Multiply", "multiplyBlendMode", { 0.4, 0.2, 0.6 } },
        BlendCase { "Screen", "screen", { 0.9, 0.85, 0.95 } },
        BlendCase { "Overlay", "overlayBlendMode", { 0.8, 0.4, 0.9 } },
        BlendCase { "PlusLighter", "plusL", { 1, 1, 1 } }, BlendCase { "PlusDarker", "plusD", { 0.3, 0.05, 0.55 } }),
    CaseName());

class EffectViews : public RenderCanvas {
protected:
    // Black and white stripes 4 points wide under an effect view of `style` (-1: no effect)
    // covering the middle of the canvas, hidden when `hidden`.
    static sim::CairoImage drawOverStripes(long style, bool hidden)
    {
        id root = makeLayer(CGRectMake(0, 0, 100, 60), cgColour(0, 0, 0));
        for (int x = 0; x < 100; x += 8)
            addSublayer(root, makeLayer(CGRectMake(x, 0, 4, 60), cgColour(1, 1, 1)));
        id effect = style >= 0 ? send<id(long)>(UIBlurEffectClass(), SEL_("effectWithStyle:"), style) : nullptr;
        id view = objc_autorelease(
            send<id(id)>(send<id()>(UIVisualEffectViewClass(), SEL_("alloc")), SEL_("initWithEffect:"), effect));
        setFrame(view, CGRectMake(20, 10, 60, 40));
        setHidden(view, hidden);
        addSublayer(root, layerOf(view));
        return draw(root, 100, 60);
    }
};

TEST_F(EffectViews, BlurWhatLiesBehindUnlessHiddenOrWithoutAnEffect)
{
    const Channels white { 255, 255, 255, 255 }, black { 0, 0, 0, 255 };
    for (const auto& [what, style, hidden] :
        { std::tuple { "hidden", long { UIBlurEffectStyleLight }, true }, std::tuple { "no effect", -1L, false } }) {
        const sim::CairoImage image = drawOverStripes(style, hidden);
        EXPECT_EQ(pixelAt(image, 49, 30), white) << what << ": the stripes show as they are";
        EXPECT_EQ(pixelAt(image, 53, 30), black) << what;
    }
    const sim::CairoImage light = drawOverStripes(UIBlurEffectStyleLight, false);
    EXPECT_LT(spread(pixelAt(light, 49, 30), pixelAt(light, 53, 30)), 60) << "the stripes blur together";
    EXPECT_EQ(pixelAt(light, 9, 30), white) << "outside the view the stripes stay sharp";
    EXPECT_EQ(pixelAt(light, 13, 30), black);

    // The style's tint: a dark blur is darker than a light one over the same stripes.
    const sim::CairoImage dark = drawOverStripes(UIBlurEffectStyleDark, false);
    EXPECT_LT(pixelAt(dark, 50, 30).green + 40, pixelAt(light, 50, 30).green);
}

} // namespace
