// Material views: both class constructors, their defaults and the setters the host and the
// tweak call, and the layer that keeps the recipe.
#include "tests/platform/materials/MaterialTestRoot.h"

#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSString.h"
#include "platform/materials/MTMaterialLayer.h"
#include "platform/materials/MTMaterialView.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/UniqueNames.h"
#include "tests/support/ViewProbes.h"

#include <gtest/gtest.h>

namespace {

class MaterialView : public MaterialTestRoot {
protected:
    // The class is a parameter so that a subclass can receive the constructor message. By default
    // it goes to the material view class itself.
    static id byNumber(long recipe, double weighting, Class cls = MTMaterialViewClass())
    {
        return send<id(long, long, double)>(
            cls, SEL_("materialViewWithRecipe:configuration:initialWeighting:"), recipe, 1L, weighting);
    }
    // A null bundle selects the default recipe bundle.
    static id byName(std::string_view name, id bundle, double weighting)
    {
        return materialViewWithRecipeNamed(NSStr(name), bundle, 0UL, weighting, static_cast<id>(nullptr));
    }
    static id defaultBundle() { return bundleWithPath(NSStr(kBundle)); }
};

TEST_F(MaterialView, ItsLayerIsAMaterialLayer)
{
    EXPECT_EQ(send<Class()>(MTMaterialViewClass(), SEL_("layerClass")), MTMaterialLayerClass());
    // Made without either recipe constructor: such a view has no name, the number 0 stands for no
    // number, and it has full weighting.
    Ref<Object> plain = adopt(send<id()>(MTMaterialViewClass(), SEL_("new")));
    id layer = layerOf(plain);
    EXPECT_TRUE(object_isKindOfClass(layer, MTMaterialLayerClass()));
    EXPECT_EQ(recipeNameOf(plain), nullptr) << "a plain view draws no recipe";
    EXPECT_EQ(recipeOf(plain), 0);
    EXPECT_DOUBLE_EQ(weightingOf(plain), 1.0);
}

TEST_F(MaterialView, ANumberedRecipeViewHasTheRecipeItsWeightingAndAZeroFrame)
{
    Ref<Object> view = byNumber(21, 0.5);
    ASSERT_TRUE(view);
    EXPECT_TRUE(object_isKindOfClass(view, MTMaterialViewClass()));
    EXPECT_EQ(recipeOf(view), 21);
    EXPECT_EQ(textOf(recipeNameOf(view)), "clearGlass");
    EXPECT_DOUBLE_EQ(weightingOf(view), 0.5);
    // The weighting reaches the layer as well, which is where the material settings are read from.
    EXPECT_DOUBLE_EQ(weightingOf(layerOf(view)), 0.5);
    // The constructors take no frame, so the caller has to place the view. The checks after this
    // one fix the other defaults: dynamic, no filtering in place and no group.
    EXPECT_EQ(frameOf(view), CGRectZero);
    EXPECT_TRUE(isRecipeDynamic(view));
    EXPECT_FALSE(isInPlaceFilteringEnabled(view));
    EXPECT_EQ(groupNameOf(view), nullptr);
}

TEST_F(MaterialView, ConstructorsAnswerAnAutoreleasedViewOfTheReceiversClass)
{
    // Class names are global in the runtime and allocating a pair fails for a name already taken,
    // so each run needs a unique one. The class must be registered before it receives messages.
    Class subclass = objc_allocateClassPair(MTMaterialViewClass(), uniqueName("HostMaterialView").c_str());
    objc_registerClassPair(subclass);
    // Declared outside the inner block so that it outlives the pool and holds the view by its own
    // reference.
    Ref<Object> view;
    {
        // Closing this pool gives up the autoreleased reference from the constructor. One
        // reference must remain, the Ref's; a constructor that answered an owned object would
        // leave two.
        AutoreleasePool pool;
        view = byNumber(20, 0.5, subclass);
    }
    // The view is built from the class that received the message, not from a fixed one.
    EXPECT_EQ(object_getClass(view), subclass);
    EXPECT_EQ(view->retainCount(), 1u) << "the caller's reference is the only one left";
}

TEST_F(MaterialView, ANamedRecipeViewTakesTheNameFromTheBundleGivenOrTheDefaultOne)
{
    // The default bundle given by path and a null bundle must lead to the same recipe.
    for (id bundle : { defaultBundle(), static_cast<id>(nullptr) }) {
        Ref<Object> view = byName("modulesBackgroundSheer", bundle, 0.5);
        ASSERT_TRUE(view);
        EXPECT_EQ(textOf(recipeNameOf(view)), "modulesBackgroundSheer");
        EXPECT_EQ(recipeOf(view), 0) << "a named recipe has no number";
        EXPECT_DOUBLE_EQ(weightingOf(view), 0.5);
    }
}

TEST_F(MaterialView, AHostRetuneSequenceLeavesEveryValueItSet)
{
    // Starts from a named recipe with both group names set, so that the calls below have something
    // to replace or clear.
    Ref<Object> view = byName("dock", nullptr, 1.0);
    setGroupName(view, NSStr("dockGroup"));
    setGroupNameBase(view, NSStr("dockBase"));
    ASSERT_EQ(textOf(groupNameOf(view)), "dockGroup");

    setInPlaceFilteringEnabled(view, true);
    setRecipeDynamic(view, false);
    // The number brings its own name with it, so "dock" gives way to "clearGlass".
    setRecipe(view, 21L);
    setWeighting(view, 0.25);
    // The cast gives the null argument the object type that the message expects.
    setGroupName(view, static_cast<id>(nullptr));
    setGroupNameBase(view, static_cast<id>(nullptr));

    EXPECT_TRUE(isInPlaceFilteringEnabled(view));
    // The same property asked by its plain name, besides the helper above; both have to agree.
    EXPECT_TRUE(send<bool()>(view, SEL_("inPlaceFilteringEnabled")));
    EXPECT_FALSE(isRecipeDynamic(view));
    EXPECT_EQ(recipeOf(view), 21);
    EXPECT_EQ(textOf(recipeNameOf(view)), "clearGlass") << "a number replaces the name";
    EXPECT_DOUBLE_EQ(weightingOf(view), 0.25);
    EXPECT_EQ(groupNameOf(view), nullptr) << "a cleared name leaves the shared group";
    EXPECT_EQ(groupNameBaseOf(view), nullptr);
}

} // namespace
