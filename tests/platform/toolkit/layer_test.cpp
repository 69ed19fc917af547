// Layers: their starting values, each property kept on its own, the sublayer tree, and
// gradient layers.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/CAGradientLayer.h"
#include "platform/toolkit/CALayer.h"
#include "platform/toolkit/CGColor.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// As the pool is a member, layers, colours and arrays made during a test stay alive until its
// fixture is destroyed, so tests can hold plain ids without releasing them.
class Layers : public ::testing::Test {
protected:
    // The name is how sublayerNames tells layers apart. Without one the property is left
    // untouched, which the starting-values test needs, as it expects a null name.
    static id layer(const char* name = nullptr)
    {
        id made = send<id()>(CALayerClass(), SEL_("layer"));
        if (name)
            send<void(id)>(made, SEL_("setName:"), NSStr(name));
        return made;
    }
    // Joins the names in sublayer order, so one string checks order, count and identity together:
    // "axbc" means x sits second of four. One-letter names keep the result unambiguous.
    static std::string sublayerNames(id parent)
    {
        std::string names;
        id sublayers = send<id()>(parent, SEL_("sublayers"));
        for (long long i = 0, n = countOf(sublayers); i < n; ++i)
            names += NSStringView(send<id()>(objectAtIndex(sublayers, i), SEL_("name")));
        return names;
    }

    AutoreleasePool m_pool;
};

TEST_F(Layers, ANewLayerStartsWithTheDocumentedValues)
{
    id l = layer();
    EXPECT_EQ(send<id()>(l, SEL_("sublayers")), nullptr);
    EXPECT_EQ(NSStringView(cornerCurveOf(l)), "circular");
    // 15 has the four low bits set, one for each corner, so a corner radius applies to the whole
    // outline by default.
    EXPECT_EQ(maskedCornersOf(l), 15u);
    EXPECT_EQ(shadowOffsetOf(l), CGSizeMake(0, -3));
    // The shadow has a colour, offset and radius from the start, but zero opacity keeps it from
    // being drawn.
    EXPECT_EQ(shadowOpacityOf(l), 0.0f);
    EXPECT_EQ(shadowRadiusOf(l), 3.0);
    double rgba[4] {};
    ASSERT_TRUE(CGColorGetRGBA(shadowColorOf(l), rgba));
    EXPECT_EQ(std::vector<double>(rgba, rgba + 4), (std::vector<double> { 0, 0, 0, 1 }));
    EXPECT_EQ(contentsScaleOf(l), 1.0);
    EXPECT_EQ(opacityOf(l), 1.0f);
    EXPECT_EQ(cornerRadiusOf(l), 0.0);
    EXPECT_EQ(borderWidthOf(l), 0.0);
    EXPECT_FALSE(masksToBounds(l));
    EXPECT_FALSE(hasContinuousCorners(l));
    EXPECT_FALSE(invertsShadow(l));
    EXPECT_FALSE(isHidden(l));
    // Object properties with no starting value read as null. The property name is added to the
    // message, because the loop shares a single check.
    for (const char* none : { "filters", "compositingFilter", "shadowPath", "borderColor", "delegate", "name" })
        EXPECT_EQ(send<id()>(l, sel(none)), nullptr) << none;
}

TEST_F(Layers, EachPropertyKeepsItsOwnValue)
{
    // Every setter is applied with a distinct value first and every getter read after, so a
    // setter wired to another property's field shows up.
    id l = layer();
    // The eight components differ, and the checks below compare the objects themselves, so mixing
    // up the two colours would be noticed.
    id colourA = CGColorCreateRGBA(0.1, 0.2, 0.3, 0.4)->autorelease();
    id colourB = CGColorCreateRGBA(0.5, 0.6, 0.7, 0.8)->autorelease();
    id filters = NSArrayOf({ NSStr("blur") });
    id compositing = NSStr("plusL");
    // A string can serve here because the test only checks that the same object comes back.
    id path = NSStr("a path stand-in");
    setCornerRadius(l, 11);
    setBorderWidth(l, 2.5);
    setShadowRadius(l, 7);
    setContentsScale(l, 3);
    // The opacities are floats. The f suffix matters in the checks too, since 0.3f and the double
    // 0.3 are not equal.
    setShadowOpacity(l, 0.3f);
    setOpacity(l, 0.6f);
    // 5 is 1 + 4, two of the four corner bits, so it differs from the default of 15.
    setMaskedCorners(l, 5ul);
    setShadowOffset(l, CGSizeMake(1, 2));
    setMasksToBounds(l, true);
    setContinuousCorners(l, true);
    setInvertsShadow(l, true);
    setBorderColor(l, colourA);
    setShadowColor(l, colourB);
    setBackgroundColor(l, colourB);
    setFilters(l, filters);
    setCompositingFilter(l, compositing);
    setShadowPath(l, path);
    setCornerCurve(l, NSStr("continuous"));

    EXPECT_EQ(cornerRadiusOf(l), 11);
    EXPECT_EQ(borderWidthOf(l), 2.5);
    EXPECT_EQ(shadowRadiusOf(l), 7);
    EXPECT_EQ(contentsScaleOf(l), 3);
    EXPECT_EQ(shadowOpacityOf(l), 0.3f);
    EXPECT_EQ(opacityOf(l), 0.6f);
    EXPECT_EQ(maskedCornersOf(l), 5u);
    EXPECT_EQ(shadowOffsetOf(l), CGSizeMake(1, 2));
    EXPECT_TRUE(masksToBounds(l));
    EXPECT_TRUE(hasContinuousCorners(l));
    EXPECT_TRUE(invertsShadow(l));
    // Hidden is not set in this test. It must stay false while the other flags turn true, which
    // catches a flag setter that writes to the wrong place.
    EXPECT_FALSE(send<bool()>(l, SEL_("hidden")));
    EXPECT_EQ(borderColorOf(l), colourA);
    EXPECT_EQ(shadowColorOf(l), colourB);
    EXPECT_EQ(backgroundColorOf(l), colourB);
    EXPECT_EQ(filtersOf(l), filters);
    EXPECT_EQ(compositingFilterOf(l), compositing);
    EXPECT_EQ(shadowPathOf(l), path);
    EXPECT_EQ(NSStringView(cornerCurveOf(l)), "continuous");

    // Set to none, the shadow colour stays none (it does not fall back to black).
    setShadowColor(l, nullptr);
    EXPECT_EQ(shadowColorOf(l), nullptr);
}

TEST_F(Layers, FrameBoundsAndPositionDescribeOneGeometry)
{
    id l = layer();
    // The bounds get an origin of their own first, to show that setting the frame changes only the
    // size of the bounds and keeps (3, 4).
    setBounds(l, CGRectMake(3, 4, 0, 0));
    setFrame(l, CGRectMake(10, 20, 100, 40));
    EXPECT_EQ(boundsOf(l), CGRectMake(3, 4, 100, 40));
    // Position is the centre of the frame: 10 + 100 / 2 = 60 and 20 + 40 / 2 = 40.
    EXPECT_EQ(send<CGPoint()>(l, SEL_("position")), CGPointMake(60, 40));
    setBounds(l, CGRectMake(0, 0, 50, 20));
    // Resizing the bounds keeps the position, so the layer shrinks around its centre: 60 - 50 / 2
    // = 35 and 40 - 20 / 2 = 30.
    EXPECT_EQ(frameOf(l), CGRectMake(35, 30, 50, 20));
    send<void(CGPoint)>(l, SEL_("setPosition:"), CGPointMake(25, 10));
    // Moving the position keeps the size, so the origin becomes 25 - 25 = 0 and 10 - 10 = 0.
    EXPECT_EQ(frameOf(l), CGRectMake(0, 0, 50, 20));
}

TEST_F(Layers, SublayersGoWhereEachInsertionSays)
{
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so a step can only work
        // on the three layers it is given.
        void (*step)(id parent, id layer, id sibling); // parent holds a, b, c; sibling is b
        const char* expected;
    };
    // An index past the end counts as the end. A layer already present is moved, not duplicated:
    // adding b again gives "acb", not "abcb". A layer placed in itself or in its own child would
    // make a loop in the tree, so those calls leave the order "abc" unchanged.
    const std::vector<Case> cases {
        { "add", [](id p, id l, id) { addSublayer(p, l); }, "abcx" },
        { "index 0", [](id p, id l, id) { insertSublayer(p, l, 0u); }, "xabc" },
        { "index past the end", [](id p, id l, id) { insertSublayer(p, l, 99u); }, "abcx" },
        { "below", [](id p, id l, id s) { send<void(id, id)>(p, SEL_("insertSublayer:below:"), l, s); }, "axbc" },
        { "above", [](id p, id l, id s) { send<void(id, id)>(p, SEL_("insertSublayer:above:"), l, s); }, "abxc" },
        { "a present one moved to 0", [](id p, id, id s) { insertSublayer(p, s, 0u); }, "bac" },
        { "a present one added again", [](id p, id, id s) { addSublayer(p, s); }, "acb" },
        { "removed", [](id, id, id s) { removeFromSuperlayer(s); }, "ac" },
        { "itself refused", [](id p, id, id) { addSublayer(p, p); }, "abc" },
        { "its parent refused", [](id p, id, id s) { addSublayer(s, p); }, "abc" },
    };
    for (const Case& c : cases) {
        // The tree is rebuilt for each case, because the steps change it.
        id parent = layer("p");
        id sibling = nullptr;
        for (const char* name : { "a", "b", "c" }) {
            id child = layer(name);
            addSublayer(parent, child);
            if (std::string(name) == "b")
                sibling = child;
        }
        // x is made for every case, but the steps that move, remove or refuse a layer ignore it.
        c.step(parent, layer("x"), sibling);
        EXPECT_EQ(sublayerNames(parent), c.expected) << c.what;
    }
}

TEST_F(Layers, ALayerTakenByAnotherParentLeavesTheFirst)
{
    id first = layer("1");
    id second = layer("2");
    id child = layer("c");
    addSublayer(first, child);
    // Adding the child to a second parent takes it out of the first without an explicit removal,
    // so a layer has one parent at a time.
    addSublayer(second, child);
    // Once its last sublayer leaves, a layer reports null again, as a new one does, and not an
    // empty array.
    EXPECT_EQ(send<id()>(first, SEL_("sublayers")), nullptr);
    EXPECT_EQ(superlayerOf(child), second);
    // Removal has to clear both directions: the child's link to its parent and the parent's entry
    // for the child.
    removeFromSuperlayer(child);
    EXPECT_EQ(superlayerOf(child), nullptr);
    EXPECT_EQ(send<id()>(second, SEL_("sublayers")), nullptr);
}

TEST_F(Layers, GradientLayersKeepTheirStopsAndDirection)
{
    id gradient = send<id()>(CAGradientLayerClass(), SEL_("layer"));
    // A gradient layer is a kind of CALayer, so it starts with the inherited defaults too, as the
    // masked corners below show.
    EXPECT_TRUE(object_isKindOfClass(gradient, CALayerClass()));
    // The points are in unit coordinates. By default x stays at 0.5 while y goes from 0 to 1, so
    // the colours change along the height of the layer.
    EXPECT_EQ(startPointOf(gradient), CGPointMake(0.5, 0));
    EXPECT_EQ(endPointOf(gradient), CGPointMake(0.5, 1));
    EXPECT_EQ(colorsOf(gradient), nullptr);
    EXPECT_EQ(NSStringView(send<id()>(gradient, SEL_("type"))), "axial");
    EXPECT_EQ(maskedCornersOf(gradient), 15u);

    id colours
        = NSArrayOf({ CGColorCreateRGBA(1, 0, 0, 1)->autorelease(), CGColorCreateRGBA(0, 0, 1, 1)->autorelease() });
    // Locations pair with colours by index: red at 0 and blue at 1.
    id locations = NSArrayOf({ NSNumberWithDouble(0), NSNumberWithDouble(1) });
    setColors(gradient, colours);
    setLocations(gradient, locations);
    // Both points now differ from their defaults in x, giving a diagonal, so a setter that did
    // nothing would fail the checks below.
    setStartPoint(gradient, CGPointMake(0, 0));
    setEndPoint(gradient, CGPointMake(1, 1));
    EXPECT_EQ(colorsOf(gradient), colours);
    EXPECT_EQ(locationsOf(gradient), locations);
    EXPECT_EQ(startPointOf(gradient), CGPointMake(0, 0));
    EXPECT_EQ(endPointOf(gradient), CGPointMake(1, 1));
}

} // namespace
