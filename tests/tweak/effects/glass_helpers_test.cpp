// The glass helpers the surfaces share: material retunes as data, and the inner shadow renewed
// once a layer that was shaded too early has its size.
#include "tests/support/UniqueNames.h"
#include "tweak/effects/InnerShadow.h"
#include "tweak/effects/MaterialRetune.h"

#include "platform/foundation/Geometry.h"
#include "platform/toolkit/CGPath.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumiqa;

namespace {

// A stand-in material view that records each setter it receives, with its value.
std::vector<std::string> received;

void recordFlag(id, SEL cmd, bool flag) { received.push_back(std::string(sel_getName(cmd)) + (flag ? " YES" : " NO")); }
void recordNumber(id, SEL cmd, long number)
{
    received.push_back(std::string(sel_getName(cmd)) + " " + std::to_string(number));
}
void recordReal(id, SEL cmd, double value)
{
    received.push_back(std::string(sel_getName(cmd)) + " " + std::to_string(value));
}
void recordObject(id, SEL cmd, id value)
{
    received.push_back(std::string(sel_getName(cmd)) + (value ? " object" : " nil"));
}

Class recordingMaterialViewClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), uniqueName("RecordingMaterialView").c_str());
        class_addMethod(made, sel("setInPlaceFilteringEnabled:"), recordFlag);
        class_addMethod(made, sel("setRecipeDynamic:"), recordFlag);
        class_addMethod(made, sel("setClipsToBounds:"), recordFlag);
        class_addMethod(made, sel("setRecipe:"), recordNumber);
        class_addMethod(made, sel("setWeighting:"), recordReal);
        class_addMethod(made, sel("setGroupName:"), recordObject);
        class_addMethod(made, sel("setGroupNameBase:"), recordObject);
        // Its own layer, so that a layer's setter is recorded beside the view's.
        class_addMethod(
            made, sel("layer"), +[](id self, SEL) { return self; });
        class_addMethod(made, sel("setMasksToBounds:"), recordFlag);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

constexpr RetuneStep kEverySetter[] = {
    clipsToBounds(true),
    inPlaceFiltering(false),
    recipeDynamic(true),
    recipe(kFrostedRecipe),
    weighting(0.25),
    clearGroupName(),
    clearGroupNameBase(),
    layerMasksToBounds(true),
};

TEST(MaterialRetune, SendsEachSetterInTheTablesOrderWithItsValue)
{
    auto view = adopt(class_createInstance(recordingMaterialViewClass()));
    received.clear();
    retuneMaterialView(view.get(), kEverySetter);
    EXPECT_EQ(received,
        (std::vector<std::string> { "setClipsToBounds: YES", "setInPlaceFilteringEnabled: NO", "setRecipeDynamic: YES",
            "setRecipe: 20", "setWeighting: 0.250000", "setGroupName: nil", "setGroupNameBase: nil",
            "setMasksToBounds: YES" }));

    received.clear();
    retuneMaterialView(static_cast<id>(nullptr), kEverySetter);
    EXPECT_TRUE(received.empty()) << "no view: nothing";
}

TEST(MaterialRetune, AsksAnAnsweredTargetAfreshBeforeEverySetter)
{
    auto first = adopt(class_createInstance(recordingMaterialViewClass()));
    auto second = adopt(class_createInstance(recordingMaterialViewClass()));
    int asked = 0;
    received.clear();
    // The host swaps its view after the first setter; the rest reach the new one.
    retuneMaterialView([&]() -> id { return asked++ == 0 ? first.get() : second.get(); }, kEverySetter);
    EXPECT_EQ(asked, 8);
    EXPECT_EQ(received.size(), 8u);
}

TEST(InnerShadowRenewal, ShadesAgainOnlyOnceTheLayerHasAnotherSizeThanItsPath)
{
    AutoreleasePool pool;
    auto layer = adopt(send<id()>(objc_getClass("CALayer"), sel("new")));
    renewInnerShadowIfResized(layer);
    EXPECT_EQ(shadowPathOf(layer), nullptr) << "a layer never shaded stays unshaded";

    applyInnerShadowToLayer(layer); // shaded while it has no size
    setBounds(layer, CGRectMake(0, 0, 120, 40));
    send<void(double)>(layer, sel("setCornerRadius:"), 12);
    renewInnerShadowIfResized(layer);
    CGPathShape shape;
    ASSERT_TRUE(CGPathGetShape(shadowPathOf(layer), &shape));
    EXPECT_EQ(shape.rect, CGRectMake(0, 0, 120, 40));
    EXPECT_EQ(shape.cornerRadius, 10);

    // With the path right, nothing is set again.
    setShadowOpacity(layer, 0.9f);
    renewInnerShadowIfResized(layer);
    EXPECT_EQ(shadowOpacityOf(layer), 0.9f);
}

} // namespace
