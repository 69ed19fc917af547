// Layers: their starting values, each property kept on its own, the sublayer tree, and
// gradient layers.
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

class Layers : public ::testing::Test {
protected:
    static id layer(const char* name = nullptr)
    {
        id made = send<id()>(CALayerClass(), SEL_("layer"));
        if (name)
            send<void(id)>(made, SEL_("setName:"), NSStr(name));
        return made;
    }
    static std::string sublayerNames(id parent)
    {
        std::string names;
        id sublayers = send<id()>(parent, SEL_("sublayers"));
        for (long long i = 0, n = send<long long()>(sublayers, SEL_("count")); i < n; ++i)
            names += NSStringView(send<id()>(send<id(long long)>(sublayers, SEL_("objectAtIndex:"), i), SEL_("name")));
        return names;
    }

    AutoreleasePool m_pool;
};

TEST_F(Layers, ANewLayerStartsWithTheDocumentedValues)
{
    id l = layer();
    EXPECT_EQ(send<id()>(l, SEL_("sublayers")), nullptr);
    EXPECT_EQ(NSStringView(send<id()>(l, SEL_("cornerCurve"))), "circular");
    EXPECT_EQ(send<unsigned long()>(l, SEL_("maskedCorners")), 15u);
    EXPECT_EQ(send<CGSize()>(l, SEL_("shadowOffset")), CGSizeMake(0, -3));
    EXPECT_EQ(send<float()>(l, SEL_("shadowOpacity")), 0.0f);
    EXPECT_EQ(send<double()>(l, SEL_("shadowRadius")), 3.0);
    double rgba[4] {};
    ASSERT_TRUE(CGColorGetRGBA(send<id()>(l, SEL_("shadowColor")), rgba));
    EXPECT_EQ(std::vector<double>(rgba, rgba + 4), (std::vector<double> { 0, 0, 0, 1 }));
    EXPECT_EQ(send<double()>(l, SEL_("contentsScale")), 1.0);
    EXPECT_EQ(send<float()>(l, SEL_("opacity")), 1.0f);
    EXPECT_EQ(cornerRadiusOf(l), 0.0);
    EXPECT_EQ(send<double()>(l, SEL_("borderWidth")), 0.0);
    EXPECT_FALSE(send<bool()>(l, SEL_("masksToBounds")));
    EXPECT_FALSE(send<bool()>(l, SEL_("continuousCorners")));
    EXPECT_FALSE(send<bool()>(l, SEL_("invertsShadow")));
    EXPECT_FALSE(isHidden(l));
    for (const char* none : { "filters", "compositingFilter", "shadowPath", "borderColor", "delegate", "name" })
        EXPECT_EQ(send<id()>(l, sel(none)), nullptr) << none;
}

TEST_F(Layers, EachPropertyKeepsItsOwnValue)
{
    // Every setter is applied with a distinct value first and every getter read after, so a
    // setter wired to another property's field shows up.
    id l = layer();
    id colourA = CGColorCreateRGBA(0.1, 0.2, 0.3, 0.4)->autorelease();
    id colourB = CGColorCreateRGBA(0.5, 0.6, 0.7, 0.8)->autorelease();
    id filters = NSArrayOf({ NSStr("blur") });
    id compositing = NSStr("plusL");
    id path = NSStr("a path stand-in");
    setCornerRadius(l, 11);
    setBorderWidth(l, 2.5);
    send<void(double)>(l, SEL_("setShadowRadius:"), 7);
    send<void(double)>(l, SEL_("setContentsScale:"), 3);
    send<void(float)>(l, SEL_("setShadowOpacity:"), 0.3f);
    send<void(float)>(l, SEL_("setOpacity:"), 0.6f);
    send<void(unsigned long)>(l, SEL_("setMaskedCorners:"), 5ul);
    send<void(CGSize)>(l, SEL_("setShadowOffset:"), CGSizeMake(1, 2));
    setMasksToBounds(l, true);
    setContinuousCorners(l, true);
    send<void(bool)>(l, SEL_("setInvertsShadow:"), true);
    setBorderColor(l, colourA);
    send<void(id)>(l, SEL_("setShadowColor:"), colourB);
    setBackgroundColor(l, colourB);
    setFilters(l, filters);
    send<void(id)>(l, SEL_("setCompositingFilter:"), compositing);
    send<void(id)>(l, SEL_("setShadowPath:"), path);
    setCornerCurve(l, NSStr("continuous"));

    EXPECT_EQ(cornerRadiusOf(l), 11);
    EXPECT_EQ(send<double()>(l, SEL_("borderWidth")), 2.5);
    EXPECT_EQ(send<double()>(l, SEL_("shadowRadius")), 7);
    EXPECT_EQ(send<double()>(l, SEL_("contentsScale")), 3);
    EXPECT_EQ(send<float()>(l, SEL_("shadowOpacity")), 0.3f);
    EXPECT_EQ(send<float()>(l, SEL_("opacity")), 0.6f);
    EXPECT_EQ(send<unsigned long()>(l, SEL_("maskedCorners")), 5u);
    EXPECT_EQ(send<CGSize()>(l, SEL_("shadowOffset")), CGSizeMake(1, 2));
    EXPECT_TRUE(send<bool()>(l, SEL_("masksToBounds")));
    EXPECT_TRUE(send<bool()>(l, SEL_("continuousCorners")));
    EXPECT_TRUE(send<bool()>(l, SEL_("invertsShadow")));
    EXPECT_FALSE(send<bool()>(l, SEL_("hidden")));
    EXPECT_EQ(send<id()>(l, SEL_("borderColor")), colourA);
    EXPECT_EQ(send<id()>(l, SEL_("shadowColor")), colourB);
    EXPECT_EQ(send<id()>(l, SEL_("backgroundColor")), colourB);
    EXPECT_EQ(send<id()>(l, SEL_("filters")), filters);
    EXPECT_EQ(send<id()>(l, SEL_("compositingFilter")), compositing);
    EXPECT_EQ(send<id()>(l, SEL_("shadowPath")), path);
    EXPECT_EQ(NSStringView(send<id()>(l, SEL_("cornerCurve"))), "continuous");

    // Set to none, the shadow colour stays none (it does not fall back to black).
    send<void(id)>(l, SEL_("setShadowColor:"), nullptr);
    EXPECT_EQ(send<id()>(l, SEL_("shadowColor")), nullptr);
}

TEST_F(Layers, FrameBoundsAndPositionDescribeOneGeometry)
{
    id l = layer();
    send<void(CGRect)>(l, SEL_("setBounds:"), CGRectMake(3, 4, 0, 0));
    setFrame(l, CGRectMake(10, 20, 100, 40));
    EXPECT_EQ(boundsOf(l), CGRectMake(3, 4, 100, 40));
    EXPECT_EQ(send<CGPoint()>(l, SEL_("position")), CGPointMake(60, 40));
    send<void(CGRect)>(l, SEL_("setBounds:"), CGRectMake(0, 0, 50, 20));
    EXPECT_EQ(frameOf(l), CGRectMake(35, 30, 50, 20));
    send<void(CGPoint)>(l, SEL_("setPosition:"), CGPointMake(25, 10));
    EXPECT_EQ(frameOf(l), CGRectMake(0, 0, 50, 20));
}

TEST_F(Layers, SublayersGoWhereEachInsertionSays)
{
    struct Case {
        const char* what;
        void (*step)(id parent, id layer, id sibling); // parent holds a, b, c; sibling is b
        const char* expected;
    };
    const std::vector<Case> cases {
        { "add", [](id p, id l, id) { send<void(id)>(p, SEL_("addSublayer:"), l); }, "abcx" },
        { "index 0", [](id p, id l, id) { send<void(id, unsigned)>(p, SEL_("insertSublayer:atIndex:"), l, 0u); },
            "xabc" },
        { "index past the end",
            [](id p, id l, id) { send<void(id, unsigned)>(p, SEL_("insertSublayer:atIndex:"), l, 99u); }, "abcx" },
        { "below", [](id p, id l, id s) { send<void(id, id)>(p, SEL_("insertSublayer:below:"), l, s); }, "axbc" },
        { "above", [](id p, id l, id s) { send<void(id, id)>(p, SEL_("insertSublayer:above:"), l, s); }, "abxc" },
        { "a present one moved to 0",
            [](id p, id, id s) { send<void(id, unsigned)>(p, SEL_("insertSublayer:atIndex:"), s, 0u); }, "bac" },
        { "a present one added again", [](id p, id, id s) { send<void(id)>(p, SEL_("addSublayer:"), s); }, "acb" },
        { "removed", [](id, id, id s) { send<void()>(s, SEL_("removeFromSuperlayer")); }, "ac" },
        { "itself refused", [](id p, id, id) { send<void(id)>(p, SEL_("addSublayer:"), p); }, "abc" },
        { "its parent refused", [](id p, id, id s) { send<void(id)>(s, SEL_("addSublayer:"), p); }, "abc" },
    };
    for (const Case& c : cases) {
        id parent = layer("p");
        id sibling = nullptr;
        for (const char* name : { "a", "b", "c" }) {
            id child = layer(name);
            send<void(id)>(parent, SEL_("addSublayer:"), child);
            if (std::string(name) == "b")
                sibling = child;
        }
        c.step(parent, layer("x"), sibling);
        EXPECT_EQ(sublayerNames(parent), c.expected) << c.what;
    }
}

TEST_F(Layers, ALayerTakenByAnotherParentLeavesTheFirst)
{
    id first = layer("1");
    id second = layer("2");
    id child = layer("c");
    send<void(id)>(first, SEL_("addSublayer:"), child);
    send<void(id)>(second, SEL_("addSublayer:"), child);
    EXPECT_EQ(send<id()>(first, SEL_("sublayers")), nullptr);
    EXPECT_EQ(send<id()>(child, SEL_("superlayer")), second);
    send<void()>(child, SEL_("removeFromSuperlayer"));
    EXPECT_EQ(send<id()>(child, SEL_("superlayer")), nullptr);
    EXPECT_EQ(send<id()>(second, SEL_("sublayers")), nullptr);
}

TEST_F(Layers, GradientLayersKeepTheirStopsAndDirection)
{
    id gradient = send<id()>(CAGradientLayerClass(), SEL_("layer"));
    EXPECT_TRUE(object_isKindOfClass(gradient, CALayerClass()));
    EXPECT_EQ(send<CGPoint()>(gradient, SEL_("startPoint")), CGPointMake(0.5, 0));
    EXPECT_EQ(send<CGPoint()>(gradient, SEL_("endPoint")), CGPointMake(0.5, 1));
    EXPECT_EQ(send<id()>(gradient, SEL_("colors")), nullptr);
    EXPECT_EQ(NSStringView(send<id()>(gradient, SEL_("type"))), "axial");
    EXPECT_EQ(send<unsigned long()>(gradient, SEL_("maskedCorners")), 15u);

    id colours
        = NSArrayOf({ CGColorCreateRGBA(1, 0, 0, 1)->autorelease(), CGColorCreateRGBA(0, 0, 1, 1)->autorelease() });
    id locations = NSArrayOf({ NSNumberWithDouble(0), NSNumberWithDouble(1) });
    send<void(id)>(gradient, SEL_("setColors:"), colours);
    send<void(id)>(gradient, SEL_("setLocations:"), locations);
    send<void(CGPoint)>(gradient, SEL_("setStartPoint:"), CGPointMake(0, 0));
    send<void(CGPoint)>(gradient, SEL_("setEndPoint:"), CGPointMake(1, 1));
    EXPECT_EQ(send<id()>(gradient, SEL_("colors")), colours);
    EXPECT_EQ(send<id()>(gradient, SEL_("locations")), locations);
    EXPECT_EQ(send<CGPoint()>(gradient, SEL_("startPoint")), CGPointMake(0, 0));
    EXPECT_EQ(send<CGPoint()>(gradient, SEL_("endPoint")), CGPointMake(1, 1));
}

} // namespace
