// The retuned material recipes and the module-material look in the home-screen process, through
// the real install path: material layers configured from their recipe and laid out in a window
// reach the tweak's replacements; so does the open folder's background asking for its recipe.
#include "tests/support/GlassChecks.h"
#include "tests/support/SpringBoardHost.h"

#include "platform/foundation/NSNumber.h"
#include "platform/foundation/PropertyList.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/materials/MaterialSettings.h"
#include "platform/toolkit/CGPath.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using MaterialTuning = SpringBoardTest;
using glass::layerOf;

// A material view of a named recipe of the default recipe bundle, laid out once in a window of
// its own so its layer has heard layoutSublayers.
id materialNamed(const char* recipeName)
{
    id view = materialViewWithRecipeNamed(NSStr(recipeName), nullptr, 0ul, 1.0, nullptr);
    // Size and corner radius are set before the layout pass because the inner shadow is shaped
    // from them during layout: 120 by 80 with radius 18.
    setFrame(view, CGRectMake(0, 0, 120, 80));
    setCornerRadius(layerOf(view), 18);
    // moveIntoWindow answers the window, which is what the layout pass runs on.
    layoutPass(moveIntoWindow(view));
    return view;
}

device::MaterialSettings settingsOf(id view)
{
    // An empty result is reported as a failure and replaced by default settings, so the caller's
    // comparisons still run instead of reading an empty optional.
    std::optional<device::MaterialSettings> settings = device::materialSettingsOf(layerOf(view));
    EXPECT_TRUE(settings.has_value());
    return settings.value_or(device::MaterialSettings {});
}

// The number kind of one base setting as the layer's configuration left it.
NSNumberKind kindOf(id view, const char* key)
{
    // Goes from the layer's interpolator to its final settings and on to the base settings, where
    // the values are still number objects.
    id base = baseMaterialSettingsOf(finalSettingsOf(settingsInterpolatorOf(layerOf(view))));
    // Asked for by key to get the boxed number. Compared as plain doubles, an integer 0 and a real
    // 0.0 would look the same.
    id value = send<id(id)>(base, SEL_("valueForKey:"), NSStr(key));
    EXPECT_TRUE(isNSNumber(value)) << key;
    return NSNumberKindOf(value);
}

// Configures the layer again from its recipe, as the host does whenever it sets one.
void reconfigure(id view)
{
    id layer = layerOf(view);
    // The name does not change. Setting it is enough to have the recipe read and retuned again,
    // and that is how changed settings reach a layer that already exists.
    setRecipeName(layer, recipeNameOf(layer));
}

TEST_F(MaterialTuning, EachRecipeGetsItsOwnValuesInTheirKinds)
{
    id modulesView = materialNamed("modules");
    const device::MaterialSettings modules = settingsOf(modulesView);
    EXPECT_DOUBLE_EQ(modules.brightness, -0.04);
    EXPECT_DOUBLE_EQ(modules.blurRadius, 0.6);
    EXPECT_DOUBLE_EQ(modules.zoom, -0.045);
    EXPECT_DOUBLE_EQ(modules.saturation, 1.0);
    EXPECT_DOUBLE_EQ(modules.luminanceAmount, 0);
    // The kind matters beside the value: this 0 is stored as an integer, while the brightness
    // below is a real.
    EXPECT_EQ(kindOf(modulesView, "luminanceAmount"), NSNumberKind::Integer);
    EXPECT_EQ(kindOf(modulesView, "brightness"), NSNumberKind::Real);

    const device::MaterialSettings background = settingsOf(materialNamed("modulesBackground"));
    EXPECT_DOUBLE_EQ(background.zoom, 0.0);
    EXPECT_DOUBLE_EQ(background.blurRadius, 4.3);
    EXPECT_DOUBLE_EQ(background.brightness, -0.14);
    EXPECT_DOUBLE_EQ(background.saturation, 1.1);

    id sheer = materialNamed("modulesBackgroundSheer");
    const device::MaterialSettings sheerSettings = settingsOf(sheer);
    EXPECT_DOUBLE_EQ(sheerSettings.zoom, -0.06);
    EXPECT_DOUBLE_EQ(sheerSettings.blurRadius, 6) << "the default blurRadius";
    EXPECT_DOUBLE_EQ(sheerSettings.saturation, 1.0) << "the default blurSaturation of 10 tenths";
    EXPECT_EQ(sheerSettings.blurInputQuality, "high");
    // The radius setting is passed on as the integer it is. The saturation becomes a real through
    // the division into tenths: 10 / 10 = 1.0.
    EXPECT_EQ(kindOf(sheer, "blurRadius"), NSNumberKind::Integer);
    EXPECT_EQ(kindOf(sheer, "saturation"), NSNumberKind::Real);
}

TEST_F(MaterialTuning, TheSheerRecipeFollowsTheBlurSettingsAtTheNextConfiguration)
{
    // One view serves all the cases, which shows that an existing layer follows the settings and
    // not just a newly made one.
    id sheer = materialNamed("modulesBackgroundSheer");
    struct Case {
        int blurRadius;
        int blurSaturation;
        double saturation;
    };
    // Saturation is the setting in tenths: 15 gives 1.5 and 7 gives 0.7. The zeros check that 0
    // counts as a value and does not fall back to the defaults of 6 and 10.
    for (const Case c : { Case { 9, 15, 1.5 }, Case { 0, 0, 0.0 }, Case { 25, 7, 0.7 } }) {
        SCOPED_TRACE(c.blurRadius);
        setSetting("blurRadius", c.blurRadius);
        setSetting("blurSaturation", c.blurSaturation);
        reconfigure(sheer);
        const device::MaterialSettings settings = settingsOf(sheer);
        EXPECT_DOUBLE_EQ(settings.blurRadius, c.blurRadius);
        EXPECT_DOUBLE_EQ(settings.saturation, c.saturation);
        // The zoom is fixed for this recipe and must not move with the two settings.
        EXPECT_DOUBLE_EQ(settings.zoom, -0.06);
    }
}

// What the recipe file of the staged bundle says for one key.
double recipeFileValue(const char* recipeName, const char* key)
{
    // The file is looked up beneath the host's root by recipe name, so "dock" reads
    // Recipes/dock.plist.
    const std::filesystem::path file = SpringBoardHost::shared().root()
        / "System/Library/PrivateFrameworks/SpringBoardFoundation.framework/Recipes"
        / (std::string(recipeName) + ".plist");
    std::string error;
    device::PlistPtr recipe = device::readPropertyListFile(file, &error);
    EXPECT_NE(recipe, nullptr) << error;
    double value = 0;
    // With no recipe or no such key the value stays 0, so for a key the file leaves out the test
    // expects 0 from the layer as well.
    if (plist_t node = recipe ? plist_dict_get_item(recipe.get(), key) : nullptr)
        plist_get_real_val(node, &value);
    return value;
}

TEST_F(MaterialTuning, TheHighlightFillKeepsItsRecipeAndOtherRecipesAreLeftAlone)
{
    // Expected values come from the recipe files themselves, so the test states that nothing was
    // changed without repeating the numbers.
    for (const char* name : { "moduleFill.highlight.generatedRecipe", "dock", "overlayFeatherBlur" }) {
        SCOPED_TRACE(name);
        const device::MaterialSettings settings = settingsOf(materialNamed(name));
        EXPECT_DOUBLE_EQ(settings.blurRadius, recipeFileValue(name, "blurRadius"));
        EXPECT_DOUBLE_EQ(settings.zoom, recipeFileValue(name, "zoom"));
        EXPECT_DOUBLE_EQ(settings.saturation, recipeFileValue(name, "saturation"));
        EXPECT_DOUBLE_EQ(settings.brightness, recipeFileValue(name, "brightness"));
        // Of the recipes tested here, only the sheer background is expected to ask for high input
        // quality.
        EXPECT_NE(settings.blurInputQuality, "high");
    }
}

TEST_F(MaterialTuning, ModuleMaterialsAreDecoratedAtLayoutWithoutThePrism)
{
    struct Case {
        const char* recipe;
        bool decorated;
    };
    // Decoration and retuning cover different recipes: the highlight fill is decorated though its
    // values are left alone, and modulesBackground is retuned but gets no decoration.
    const Case cases[] = {
        { "modules", true },
        { "modulesBackgroundSheer", true },
        { "moduleFill.highlight.generatedRecipe", true },
        { "modulesBackground", false },
        { "dock", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        // materialNamed has already run one layout pass, and that is when the decoration is
        // applied.
        id layer = layerOf(materialNamed(c.recipe));
        EXPECT_EQ(invertsShadow(layer), c.decorated);
        EXPECT_EQ(borderWidthOf(layer), c.decorated ? 0.4 : 0.0);
        EXPECT_EQ(glass::sublayersNamed(layer, "LumiqaPrismBorder"), 0) << "no prism in the home-screen process";
        // The remaining checks describe the decoration, so they say nothing about a layer without
        // it.
        if (!c.decorated)
            continue;
        EXPECT_EQ(glass::rgbaOf(borderColorOf(layer)), (std::array<double, 4> { 1, 1, 1, 0.1 }));
        EXPECT_FLOAT_EQ(shadowOpacityOf(layer), 0.5f);
        EXPECT_EQ(shadowRadiusOf(layer), 2);
    }
}

TEST_F(MaterialTuning, TheInnerShadowFollowsTheLayerAndTheSettingsAtEveryLayout)
{
    id view = materialNamed("modules");
    id layer = layerOf(view);
    CGPathShape shape {};
    ASSERT_TRUE(CGPathGetShape(shadowPathOf(layer), &shape));
    EXPECT_EQ(shape.rect, CGRectMake(0, 0, 120, 80));
    // The layer's radius of 18 less 2, the same inset as between 12.5 and 10.5 on the Home Screen
    // material.
    EXPECT_EQ(shape.cornerRadius, 16);

    // The setting and the size both change before a single layout pass, so that one pass has to
    // pick up both.
    setSetting("shadowRadius", 7);
    setFrame(view, CGRectMake(0, 0, 200, 90));
    layoutPass(windowOf(view));
    EXPECT_EQ(shadowRadiusOf(layer), 7);
    // The path is fetched from the layer again, as the one read earlier described the old size.
    ASSERT_TRUE(CGPathGetShape(shadowPathOf(layer), &shape));
    EXPECT_EQ(shape.rect, CGRectMake(0, 0, 200, 90)) << "the path follows the new size";
    EXPECT_EQ(borderWidthOf(layer), 0.4);
}

TEST_F(MaterialTuning, TheOpenFolderDrawsTheRetunedBackgroundWhileFolderEffectsIsOn)
{
    // Fatal, because without the class every later step would work on a view that was never made.
    ASSERT_NE(objc_getClass("SBFolderControllerBackgroundView"), nullptr);
    // Asks the view directly, so the answer can be checked apart from the material that is built
    // from it.
    auto recipeFor = [](id view, bool highQuality) {
        return glass::textOf(
            send<id(bool)>(view, SEL_("currentEffectMaterialRecipeNameForHighQualityBlur:"), highQuality));
    };
    auto materialOf = [](id view) { return field(view, "_materialView"); };

    id folder = glass::makeView("SBFolderControllerBackgroundView", CGRectMake(0, 0, 390, 844));
    EXPECT_EQ(recipeFor(folder, true), "modulesBackground");
    // With the switch on the quality flag makes no difference; with it off, further down, the two
    // answers differ.
    EXPECT_EQ(recipeFor(folder, false), "modulesBackground");
    layoutPass(moveIntoWindow(folder));
    id material = materialOf(folder);
    EXPECT_EQ(glass::textOf(recipeNameOf(layerOf(material))), "modulesBackground");
    // The same 4.3 that modulesBackground gets on its own, so the folder's material takes part in
    // the retuning without a rule for itself.
    EXPECT_DOUBLE_EQ(settingsOf(material).blurRadius, 4.3) << "and with it that recipe's retune";

    setSetting("folderEffects", false);
    EXPECT_EQ(recipeFor(folder, true), "folderBackground") << "the host's own answer for the flag";
    EXPECT_EQ(recipeFor(folder, false), "folderBackgroundReduced");
    // A new view, because the material of the first one already had its recipe chosen while the
    // switch was on.
    id plain = glass::makeView("SBFolderControllerBackgroundView", CGRectMake(0, 0, 390, 844));
    layoutPass(moveIntoWindow(plain));
    EXPECT_EQ(glass::textOf(recipeNameOf(layerOf(materialOf(plain)))), "folderBackground");
}

} // namespace
