// The two exported effects on plain layers: the prism sheen and the inner shadow.
#include "tweak/core/Settings.h"
#include "tweak/effects/InnerShadow.h"
#include "tweak/effects/PrismBorder.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/CGColor.h"
#include "platform/toolkit/CGPath.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/BinaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <array>

using namespace lumiqa;

namespace {

class Effects : public ::testing::Test {
protected:
    void SetUp() override
    {
        removePersistentDomainForName(standardUserDefaults(), NSStr(kPreferenceDomain));
        loadSettings();
    }

    static void store(const char* key, id value)
    {
        setObjectForKeyInDomain(standardUserDefaults(), value, NSStr(key), NSStr(kPreferenceDomain));
        synchronize(standardUserDefaults());
    }

    static Ref<Object> makeLayer(const char* className = "CALayer")
    {
        return adopt(send<id()>(objc_getClass(className), sel("new")));
    }
    static id sublayerAt(id layer, long long index)
    {
        return objectAtIndex(send<id()>(layer, sel("sublayers")), index);
    }
    static long long sublayerCount(id layer) { return countOf(send<id()>(layer, sel("sublayers"))); }
    static std::array<double, 4> rgba(id colour)
    {
        std::array<double, 4> components {};
        EXPECT_TRUE(CGColorGetRGBA(colour, components.data()));
        return components;
    }

    AutoreleasePool m_pool;
};

TEST_F(Effects, PrismIsAddedOnceBeneathTheOthersAndFollowsTheLatestCall)
{
    Ref<Object> host = makeLayer();
    for (int i = 0; i < 3; ++i)
        addSublayer(host, makeLayer().get());
    setBounds(host, CGRectMake(5, 7, 100, 40));
    send<void(double)>(host, sel("setCornerRadius:"), 12);

    applyPrismToLayer(host);
    ASSERT_EQ(sublayerCount(host), 4);
    id prism = sublayerAt(host, 0);
    EXPECT_EQ(NSStringView(send<id()>(prism, sel("name"))), "LumiqaPrismBorder");
    EXPECT_TRUE(isKindOf(prism, objc_getClass("CAGradientLayer")));
    EXPECT_EQ(send<CGRect()>(prism, sel("frame")), CGRectMake(5, 7, 100, 40)) << "the host's bounds, origin included";
    EXPECT_TRUE(masksToBounds(prism));
    EXPECT_EQ(send<double()>(prism, sel("cornerRadius")), 12);
    EXPECT_EQ(NSStringView(cornerCurveOf(prism)), "circular") << "the layer default stays";
    EXPECT_EQ(borderWidthOf(prism), 0);

    id colours = colorsOf(prism);
    ASSERT_EQ(countOf(colours), 3);
    const std::array<std::array<double, 4>, 3> expected { { { 0.8, 0.75, 0.95, 0.1 }, { 1, 1, 1, 0.08 },
        { 0.9, 0.85, 1.0, 0.1 } } };
    for (long long i = 0; i < 3; ++i) {
        const auto got = rgba(objectAtIndex(colours, i));
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(got[c], expected[i][c], 1e-9) << "colour " << i;
    }
    EXPECT_EQ(startPointOf(prism), CGPointMake(0, 0));
    EXPECT_EQ(endPointOf(prism), CGPointMake(1, 1));

    setBounds(host, CGRectMake(0, 0, 60, 60));
    send<void(double)>(host, sel("setCornerRadius:"), 0);
    applyPrismToLayer(host);
    EXPECT_EQ(sublayerCount(host), 4) << "idempotent";
    EXPECT_EQ(sublayerAt(host, 0), prism);
    EXPECT_EQ(send<CGRect()>(prism, sel("frame")), CGRectMake(0, 0, 60, 60));
    EXPECT_EQ(send<double()>(prism, sel("cornerRadius")), 0);
    applyPrismToLayer(nullptr); // no layer: nothing
}

TEST_F(Effects, OnlyTheFirstGradientLayerOfThatNameCounts)
{
    Ref<Object> host = makeLayer();
    Ref<Object> plain = makeLayer();
    send<void(id)>(plain, sel("setName:"), NSStr("LumiqaPrismBorder"));
    addSublayer(host, plain.get());
    applyPrismToLayer(host);
    ASSERT_EQ(sublayerCount(host), 2) << "a plain layer of that name is left alone";
    EXPECT_NE(sublayerAt(host, 0), plain.get());

    Ref<Object> second = makeLayer("CAGradientLayer");
    send<void(id)>(second, sel("setName:"), NSStr("LumiqaPrismBorder"));
    addSublayer(host, second.get());
    send<void(double)>(host, sel("setCornerRadius:"), 9);
    applyPrismToLayer(host);
    EXPECT_EQ(sublayerCount(host), 3);
    EXPECT_EQ(send<double()>(sublayerAt(host, 0), sel("cornerRadius")), 9);
    EXPECT_EQ(send<double()>(second, sel("cornerRadius")), 0) << "only the first met is updated";
}

TEST_F(Effects, InnerShadowFollowsTheSettingsAndTheLayersShape)
{
    Ref<Object> layer = makeLayer();
    setBounds(layer, CGRectMake(0, 0, 60, 60));
    send<void(double)>(layer, sel("setCornerRadius:"), 14);
    applyInnerShadowToLayer(layer);

    CGPathShape shape {};
    ASSERT_TRUE(CGPathGetShape(shadowPathOf(layer), &shape));
    EXPECT_EQ(shape.rect, CGRectMake(0, 0, 60, 60));
    EXPECT_EQ(shape.cornerRadius, 12);
    const auto colour = rgba(shadowColorOf(layer));
    EXPECT_EQ(colour, (std::array<double, 4> { 1, 1, 1, 0.25 }));
    EXPECT_EQ(shadowOffsetOf(layer), CGSizeMake(0, 0));
    EXPECT_FLOAT_EQ(shadowOpacityOf(layer), 0.5f);
    EXPECT_EQ(shadowRadiusOf(layer), 2);
    EXPECT_TRUE(invertsShadow(layer));

    // Opacity in tenths, passed on unchanged above 1; the colour read at the call without any reload.
    store("shadowOpacity", NSNumberWithDouble(12));
    store("shadowRadius", NSNumberWithDouble(7));
    loadSettings();
    id black = NSMutableDictionaryNew();
    for (auto [key, value] : { std::pair { "red", 0.0 }, { "green", 0.0 }, { "blue", 0.0 }, { "alpha", 0.5 } })
        setObjectForKey(black, NSNumberWithDouble(value), NSStr(key));
    store("shadowColor", black);
    send<void(double)>(layer, sel("setCornerRadius:"), 1);
    applyInnerShadowToLayer(layer);
    EXPECT_FLOAT_EQ(shadowOpacityOf(layer), 1.2f);
    EXPECT_EQ(shadowRadiusOf(layer), 7);
    EXPECT_EQ(rgba(shadowColorOf(layer)), (std::array<double, 4> { 0, 0, 0, 0.5 }));
    ASSERT_TRUE(CGPathGetShape(shadowPathOf(layer), &shape));
    EXPECT_EQ(shape.cornerRadius, -1) << "a radius below zero is handed on as computed";
    applyInnerShadowToLayer(nullptr);
}

} // namespace
