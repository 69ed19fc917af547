// How a material layer configures itself: through a message to itself with its settings
// interpolator, whenever its recipe is set or changes, so that a replaced implementation can
// change the base material settings, and what it leaves is what the renderer reads.
#include "tests/platform/materials/MaterialTestRoot.h"
#include "tests/support/ViewProbes.h"

#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/materials/MTBaseMaterialSettings.h"
#include "platform/materials/MTMaterialLayer.h"
#include "platform/materials/MTMaterialView.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/materials/MaterialSettings.h"
#include "platform/substrate/Substrate.h"
#include "platform/toolkit/CALayer.h"
#include "platform/toolkit/UIColor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The way from the interpolator a hook receives to the object it may change: first the final
// settings, then their base material settings. The tests take the same way from outside, starting
// at the layer's interpolator.
id baseSettingsOf(id interpolator) { return baseMaterialSettingsOf(finalSettingsOf(interpolator)); }

// The hook stays installed for the whole test binary, as a tweak's would for a process; each
// test sets what it does after the host's implementation.
struct ConfigureCall {
    // Copied as text at the moment of the call, since the layer's recipe name changes during a
    // test.
    std::string recipeName;
    // Not retained: it serves only for comparing identity while the layer is alive.
    id interpolator;
};
// Filled by the hook for every material layer in the process, whichever test made it, so SetUp
// empties it.
std::vector<ConfigureCall> configureCalls;
// Empty means that the host's implementation runs alone. It may capture locals of a test, so it
// must not stay set after that test ends.
std::function<void(id layer, id base)> afterHost;
// Receives the host's implementation when the hook is installed, and the hook calls through it.
SavedImp<void(id)> origConfigure;

void configureHook(id self, SEL cmd, id interpolator)
{
    // The host goes first, so the recipe's values are in place when afterHost overwrites some of
    // them. In the other order the host could write the recipe's values over the hook's.
    origConfigure(self, cmd, interpolator);
    configureCalls.push_back({ textOf(recipeNameOf(self)), interpolator });
    if (afterHost)
        afterHost(self, baseSettingsOf(interpolator));
}

// Takes the key before the value, the reverse of the message it sends. A null value clears the
// setting.
void set(id base, const char* key, id value) { send<void(id, id)>(base, SEL_("setValue:forKey:"), value, NSStr(key)); }
id get(id base, const char* key) { return send<id(id)>(base, SEL_("valueForKey:"), NSStr(key)); }

class Configuration : public MaterialTestRoot {
protected:
    void SetUp() override
    {
        MaterialTestRoot::SetUp();
        // A static initialiser, so the hook is installed once per process. Installing it a second
        // time would save the hook itself as the previous implementation, and it would then call
        // itself without end.
        static const bool installed = [] {
            MSHookMessageEx(MTMaterialLayerClass(), SEL_("_configureIfNecessaryWithSettingsInterpolator:"),
                configureHook, &origConfigure);
            return origConfigure.previousImplementation() != nullptr;
        }();
        ASSERT_TRUE(installed) << "the layer defines the method itself, so the hook replaces it";
        configureCalls.clear();
    }
    void TearDown() override
    {
        // Cleared here because the function may refer to locals of a test body that has already
        // returned, and the hook itself stays installed for the next test.
        afterHost = nullptr;
        MaterialTestRoot::TearDown();
    }

    static id named(const char* recipe)
    {
        // A null bundle means the default recipe bundle. The weighting of 0.5 is what the tests
        // below expect to find unchanged.
        return materialViewWithRecipeNamed(NSStr(recipe), static_cast<id>(nullptr), 0UL, 0.5, static_cast<id>(nullptr));
    }
    static device::MaterialSettings settingsOf(id view)
    {
        std::optional<device::MaterialSettings> settings = device::materialSettingsOf(layerOf(view));
        // An EXPECT with a fallback, because GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that answers one.
        EXPECT_TRUE(settings);
        return settings.value_or(device::MaterialSettings {});
    }
    static std::vector<std::string> configuredNames()
    {
        std::vector<std::string> names;
        names.reserve(configureCalls.size());
        for (const ConfigureCall& call : configureCalls)
            names.push_back(call.recipeName);
        return names;
    }
};

TEST_F(Configuration, EverySettingOrChangeOfTheRecipeConfiguresThroughTheLayersInterpolator)
{
    id view = named("modules");
    id layer = layerOf(view);
    // Number 21 stands for the recipe "clearGlass". Setting the same number twice configures
    // twice, hence the two equal names in the expected list.
    setRecipe(view, 21L);
    setRecipe(view, 21L);
    setRecipeName(layer, NSStr("modulesBackground"));
    setWeighting(view, 0.75);
    setRecipeDynamic(view, false);

    EXPECT_EQ(
        configuredNames(), (std::vector<std::string> { "modules", "clearGlass", "clearGlass", "modulesBackground" }))
        << "the name is already set when the layer configures; weighting and other setters do not configure";
    id interpolator = settingsInterpolatorOf(layer);
    // Without this check, the comparisons below would also pass if every recorded interpolator
    // were null.
    ASSERT_NE(interpolator, nullptr);
    for (const ConfigureCall& call : configureCalls)
        EXPECT_EQ(call.interpolator, interpolator);
    // Asks twice and compares pointers. If each question made a new object, whatever a hook wrote
    // into its own would never reach the layer.
    EXPECT_EQ(baseSettingsOf(interpolator), baseSettingsOf(interpolator)) << "one settings object per layer";
}

TEST_F(Configuration, WhatAHookSetsIsWhatTheLayerEndsWithUntilItsRecipeIsSetAgain)
{
    // The hook sees every configuration, so it picks its recipe by name. For any other recipe it
    // returns early and the values of the file stand.
    afterHost = [](id layer, id base) {
        if (textOf(recipeNameOf(layer)) != "modulesBackgroundSheer")
            return;
        set(base, "zoom", NSNumberWithDouble(-0.06));
        set(base, "blurRadius", NSNumberWithLongLong(6));
        set(base, "saturation", NSNumberWithDouble(1.5));
        set(base, "blurInputQuality", NSStr("high"));
    };
    id view = named("modulesBackgroundSheer");
    device::MaterialSettings tuned = settingsOf(view);
    EXPECT_DOUBLE_EQ(tuned.zoom, -0.06);
    EXPECT_DOUBLE_EQ(tuned.blurRadius, 6);
    EXPECT_DOUBLE_EQ(tuned.saturation, 1.5);
    EXPECT_EQ(tuned.blurInputQuality, "high");
    EXPECT_DOUBLE_EQ(tuned.brightness, -0.06) << "what the hook leaves alone keeps the recipe's value";
    EXPECT_DOUBLE_EQ(tuned.tint[3], 0.08);
    EXPECT_DOUBLE_EQ(tuned.weighting, 0.5);
    id base = baseSettingsOf(settingsInterpolatorOf(layerOf(view)));
    // The hook gave an integer, and it is still one when read back, not turned into a real.
    EXPECT_EQ(NSNumberKindOf(get(base, "blurRadius")), NSNumberKind::Integer);

    // The layer now has another name, so the hook does nothing and the recipe's own values show:
    // 12 instead of 6, and the quality back at its default.
    setRecipe(view, 21L);
    device::MaterialSettings glass = settingsOf(view);
    EXPECT_DOUBLE_EQ(glass.blurRadius, 12) << "a new recipe reloads every value";
    EXPECT_DOUBLE_EQ(glass.zoom, 0);
    EXPECT_EQ(glass.blurInputQuality, "default");

    // Returning to the first recipe configures again, so the hook applies its values a second
    // time.
    setRecipeName(layerOf(view), NSStr("modulesBackgroundSheer"));
    EXPECT_DOUBLE_EQ(settingsOf(view).blurRadius, 6);
}

// Setting the recipe a layer already has may skip rewriting values its settings still hold, but
// a value anyone changed since the last configuration (a hook at that configuration included) is
// the recipe's again after the next one.
TEST_F(Configuration, ConfiguringAgainRestoresTheRecipeOverWhateverChangedSince)
{
    // Each row makes one change between two settings of the same recipe number. The lambdas
    // capture nothing, so they convert to plain function pointers.
    struct Case {
        const char* change;
        void (*between)(id base);
        bool hookChanges; // the change is the hook's own, right after the host's values
    };
    const Case cases[] = {
        { "nothing", [](id) {}, false },
        { "a value set from outside", [](id base) { set(base, "blurRadius", NSNumberWithDouble(99)); }, false },
        { "a value cleared", [](id base) { set(base, "blurRadius", nullptr); }, false },
        { "a tint set from outside", [](id base) { set(base, "tintColor", UIColorWithRGBA(1, 0, 0, 1)); }, false },
        { "a value the hook set", [](id) {}, true },
    };
    // Armed for one configuration of a case; kept outside the loop, as the hook outlives it.
    bool hookOnce = false;
    // std::exchange reads the flag and disarms it in one step. The change is thus made at one
    // configuration only, and the next one shows whether the host restores the recipe.
    afterHost = [&hookOnce](id, id base) {
        if (std::exchange(hookOnce, false))
            set(base, "blurRadius", NSNumberWithDouble(99));
    };
    for (const Case& c : cases) {
        // Each case releases its own view and settings before the next one starts.
        AutoreleasePool pool;
        id view = named("modules");
        // Armed only after the view exists: creating it already configures the layer for "modules"
        // and would use up the single shot.
        hookOnce = c.hookChanges;
        setRecipe(view, 21L);
        // In the hook's row the radius is already 99 here, so the radius is checked against the
        // recipe's known 12 below. No hook touches the tint, so this reading can serve as the
        // reference for it.
        const device::MaterialSettings glass = settingsOf(view);
        // Writes to the settings directly, without any configuration, so the layer must notice by
        // itself at the next one that a value is no longer the recipe's.
        c.between(baseSettingsOf(settingsInterpolatorOf(layerOf(view))));
        setRecipe(view, 21L);
        const device::MaterialSettings again = settingsOf(view);
        EXPECT_DOUBLE_EQ(again.blurRadius, 12) << c.change;
        EXPECT_DOUBLE_EQ(again.tint[3], glass.tint[3]) << c.change;
        EXPECT_DOUBLE_EQ(again.tint[0], glass.tint[0]) << c.change;
    }
    // Drops the lambda while the flag it refers to still exists.
    afterHost = nullptr;
}

// Each value comes back as the very object given, so a number keeps its kind.
TEST_F(Configuration, BaseSettingsKeepEveryValueAsGiven)
{
    // "new" answers a reference that the caller owns, and adopt takes it over without retaining
    // again. These settings stand alone, with no layer or recipe behind them.
    Ref<Object> base = adopt(send<id()>(MTBaseMaterialSettingsClass(), SEL_("new")));
    struct Case {
        const char* key;
        Ref<Object> value;
    };
    // The rows hold references, so the identity check below has a live object to compare with.
    // Some values are unusual on purpose of coverage: a boolean as saturation, a negative zoom and
    // a red above 1 must all come back unaltered.
    const Case cases[] = {
        { "luminanceAmount", NSNumberWithLongLong(0) },
        { "blurRadius", NSNumberWithDouble(0.6) },
        { "zoom", NSNumberWithLongLong(-1) },
        { "saturation", NSNumberWithBool(true) },
        { "brightness", NSNumberWithDouble(-0.14) },
        { "blurInputQuality", NSStr("high") },
        { "tintColor", UIColorWithRGBA(1.5, 0, 0, 0.2) },
    };
    for (const Case& c : cases) {
        set(base, c.key, c.value);
        // Compares pointers, so an equal but converted copy would fail.
        EXPECT_EQ(get(base, c.key), c.value.get()) << c.key;
    }
    EXPECT_EQ(NSNumberKindOf(get(base, "luminanceAmount")), NSNumberKind::Integer);
    EXPECT_EQ(NSNumberKindOf(get(base, "blurRadius")), NSNumberKind::Real);
    set(base, "blurRadius", nullptr);
    EXPECT_EQ(get(base, "blurRadius"), nullptr) << "none clears a value";
    // Ties the table to the list of keys: adding a key there fails here until it has a row.
    EXPECT_EQ(device::materialSettingKeys().size(), std::size(cases)) << "every known key is covered above";
}

TEST_F(Configuration, UnknownKeysAndValuesOfAnotherKindAreRefusedWithALogLine)
{
    Ref<Object> base = adopt(send<id()>(MTBaseMaterialSettingsClass(), SEL_("new")));
    // Kept in a variable so that the check after the refusals can ask for this very object.
    Ref<Object> radius = NSNumberWithDouble(4.3);
    set(base, "blurRadius", radius);

    set(base, "blurRadiusX", NSNumberWithDouble(1));
    // Sent directly because the helper would turn any key into text, and here the key itself is of
    // the wrong kind.
    send<void(id, id)>(base, SEL_("setValue:forKey:"), NSNumberWithDouble(1), NSNumberWithLongLong(3));
    set(base, "blurRadius", NSStr("wide"));
    set(base, "blurInputQuality", NSNumberWithLongLong(2));
    set(base, "tintColor", NSStr("white"));

    EXPECT_EQ(get(base, "blurRadius"), radius.get()) << "a refused value leaves the setting as it was";
    // The quality starts as "default" rather than as none, so a refused value leaves that in
    // place, while the tint stays unset.
    EXPECT_EQ(textOf(get(base, "blurInputQuality")), "default");
    EXPECT_EQ(get(base, "tintColor"), nullptr);
    // Reading an unknown key answers null and writes a log line too, so this read has to come
    // before the lines are counted.
    EXPECT_EQ(get(base, "blurRadiusX"), nullptr);
    EXPECT_EQ(logLinesContaining("\"blurRadiusX\""), 2u) << "the refused set and the refused read";
    EXPECT_EQ(logLinesContaining("refused"), 5u);
}

TEST_F(Configuration, AFreshMaterialLayerIsClearAndOtherLayersHaveNoMaterialSettings)
{
    // A layer of another class, or no layer at all, gives an empty optional instead of neutral
    // values, so callers can tell the two apart.
    Ref<Object> plain = adopt(send<id()>(CALayerClass(), SEL_("new")));
    EXPECT_FALSE(device::materialSettingsOf(plain));
    EXPECT_FALSE(device::materialSettingsOf(nullptr));
    Ref<Object> material = adopt(send<id()>(MTMaterialLayerClass(), SEL_("new")));
    std::optional<device::MaterialSettings> clear = device::materialSettingsOf(material);
    ASSERT_TRUE(clear);
    EXPECT_TRUE(configureCalls.empty()) << "a layer without a recipe is never configured";
    EXPECT_DOUBLE_EQ(clear->blurRadius, 0);
    // Neutral saturation is 1 and not 0, as it is a factor: 0 would leave the backdrop grey.
    EXPECT_DOUBLE_EQ(clear->saturation, 1) << "the backdrop keeps its colour";
    EXPECT_DOUBLE_EQ(clear->tint[3], 0);
    EXPECT_DOUBLE_EQ(clear->weighting, 1);
}

} // namespace
