// Recipes are files of the recipe bundles in the device root: the staged ones the hosts use,
// and what a layer draws from a file with odd, missing or unusable contents.
#include "tests/platform/materials/MaterialTestRoot.h"

#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/PropertyList.h"
#include "platform/materials/MTMaterialLayer.h"
#include "platform/materials/MTMaterialView.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/materials/MaterialSettings.h"
#include "platform/toolkit/ViewMessages.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

class RecipeFiles : public MaterialTestRoot {
protected:
    // Without a bundle, the recipe is looked up in the default one.
    static id named(std::string_view recipe, id bundle = nullptr)
    {
        return materialViewWithRecipeNamed(NSStr(recipe), bundle, 0UL, 1.0, static_cast<id>(nullptr));
    }
    static id numbered(long recipe) { return materialViewWithRecipe(recipe, 1L, 1.0); }
    static device::MaterialSettings settingsOf(id view)
    {
        // A view whose layer has no material settings yields default constructed ones here, so
        // this helper does not report that case itself.
        return device::materialSettingsOf(layerOf(view)).value_or(device::MaterialSettings {});
    }
    static id baseOf(id view)
    {
        id interpolator = settingsInterpolatorOf(layerOf(view));
        return baseMaterialSettingsOf(finalSettingsOf(interpolator));
    }
    static void writeRecipe(std::string_view bundle, std::string_view name, std::string_view body)
    {
        // The layout that lookup relies on: the file is named after the recipe and sits in the
        // Recipes folder of its bundle.
        writeDeviceFile(std::string(bundle) + "/Recipes/" + std::string(name) + ".plist", plistDict(body));
    }
    // Neutral means 0 for everything checked except saturation, where 1 leaves the colours as they
    // are. The text names the case in a failure, since the checks run inside a helper.
    static void expectClear(const device::MaterialSettings& settings, const std::string& what)
    {
        EXPECT_DOUBLE_EQ(settings.blurRadius, 0) << what;
        EXPECT_DOUBLE_EQ(settings.zoom, 0) << what;
        EXPECT_DOUBLE_EQ(settings.saturation, 1) << what;
        EXPECT_DOUBLE_EQ(settings.brightness, 0) << what;
        EXPECT_DOUBLE_EQ(settings.tint[3], 0) << what;
    }
};

TEST_F(RecipeFiles, EveryStagedRecipeAndNumberLoadsWithoutComplaint)
{
    ASSERT_TRUE(bundleWithPath(NSStr(kBundle))) << "the recipe bundle is staged";
    const fs::path recipes = device::resolve(std::string(kBundle) + "/Recipes");
    // These names are asked for one by one, because the loop below only proves that whatever files
    // exist can be loaded.
    for (const char* used : { "modules", "modulesBackground", "modulesBackgroundSheer", "overlayFeatherBlur",
             "moduleFill.highlight.generatedRecipe", "folderBackground", "folderBackgroundReduced", "dock" })
        EXPECT_TRUE(fs::is_regular_file(recipes / (std::string(used) + ".plist"))) << used;

    // Counted so that an empty folder cannot pass as success.
    size_t files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(recipes)) {
        ++files;
        // The view is dropped at once; a failed load would show in the log count at the end.
        // stem() removes only the last extension, so "moduleFill.highlight.generatedRecipe.plist"
        // keeps its inner dots.
        named(entry.path().stem().string());
    }
    EXPECT_GT(files, 0u);

    std::string error;
    device::PlistPtr numbers
        = device::readPropertyListFile(device::resolve(std::string(kBundle) + "/RecipeNumbers.plist"), &error);
    ASSERT_TRUE(numbers) << error;
    std::vector<long> listed;
    // Property list keys are text, so each number is parsed from its key in base 10.
    device::forEachPlistEntry(
        numbers.get(), [&listed](const char* key, plist_t) { listed.push_back(std::strtol(key, nullptr, 10)); });
    EXPECT_NE(std::find(listed.begin(), listed.end(), 20), listed.end());
    EXPECT_NE(std::find(listed.begin(), listed.end(), 21), listed.end());
    // Every listed number must lead to a name and a visible blur. A number whose recipe is missing
    // would draw the clear material, with a radius of 0.
    for (long number : listed) {
        id view = numbered(number);
        EXPECT_FALSE(NSStringView(recipeNameOf(view)).empty()) << number;
        EXPECT_GT(settingsOf(view).blurRadius, 0) << number;
    }
    // Has to come last, as it covers every load made above.
    EXPECT_EQ(logLinesContaining("MTMaterialLayer"), 0u) << "no staged recipe is missing or malformed";
}

TEST_F(RecipeFiles, ARecipeFileGivesItsValuesWithTheirKinds)
{
    // Comes before any file is written: device paths resolve in the root in use, and the staged
    // one is read only.
    useScratchRoot();
    // Integers and reals are mixed, also within the tint, as both kinds are usable numbers.
    writeRecipe(kBundle, "custom",
        "<key>blurRadius</key><integer>7</integer><key>zoom</key><real>0.25</real>"
        "<key>saturation</key><real>1.2</real><key>brightness</key><real>-0.3</real>"
        "<key>luminanceAmount</key><real>0.5</real><key>blurInputQuality</key><string>low</string>"
        "<key>tintColor</key><array><real>0.1</real><real>0.2</real><integer>1</integer><real>0.4</real></array>");
    id view = named("custom");
    const device::MaterialSettings settings = settingsOf(view);
    EXPECT_DOUBLE_EQ(settings.blurRadius, 7);
    EXPECT_DOUBLE_EQ(settings.zoom, 0.25);
    EXPECT_DOUBLE_EQ(settings.saturation, 1.2);
    EXPECT_DOUBLE_EQ(settings.brightness, -0.3);
    EXPECT_DOUBLE_EQ(settings.luminanceAmount, 0.5);
    EXPECT_EQ(settings.blurInputQuality, "low");
    EXPECT_EQ(settings.tint, (std::array<double, 4> { 0.1, 0.2, 1, 0.4 }));
    id base = baseOf(view);
    // Through the settings struct every number is a double. The kind from the file shows only in
    // the settings object, where 7 is still an integer and 0.25 a real.
    EXPECT_EQ(NSNumberKindOf(send<id(id)>(base, SEL_("valueForKey:"), NSStr("blurRadius"))), NSNumberKind::Integer);
    EXPECT_EQ(NSNumberKindOf(send<id(id)>(base, SEL_("valueForKey:"), NSStr("zoom"))), NSNumberKind::Real);
}

TEST_F(RecipeFiles, MissingKeysAreNeutralAndUnusableValuesAreNeutralAndLogged)
{
    useScratchRoot();
    // Three values are unusable: text as saturation, a boolean as zoom and a tint of two
    // components instead of four. Each one falls back on its own, so the radius beside them still
    // counts.
    writeRecipe(kBundle, "odd",
        "<key>blurRadius</key><real>9</real><key>saturation</key><string>lots</string>"
        "<key>zoom</key><true/><key>tintColor</key><array><real>1</real><real>1</real></array>");
    const device::MaterialSettings settings = settingsOf(named("odd"));
    EXPECT_DOUBLE_EQ(settings.blurRadius, 9) << "the usable value is kept";
    EXPECT_DOUBLE_EQ(settings.saturation, 1);
    EXPECT_DOUBLE_EQ(settings.zoom, 0);
    EXPECT_DOUBLE_EQ(settings.brightness, 0);
    EXPECT_EQ(settings.blurInputQuality, "default");
    EXPECT_DOUBLE_EQ(settings.tint[3], 0);
    // Only the unusable values are logged. Brightness and quality are absent from the file and
    // take their neutral values silently.
    EXPECT_EQ(logLinesContaining("odd.plist"), 3u) << "saturation, zoom and the tint";
}

TEST_F(RecipeFiles, UnknownOrUnusableRecipesDrawAClearMaterialAndAreLoggedOnce)
{
    useScratchRoot();
    const std::string bundle(kBundle);
    // Two ways for a file to be unusable: XML that is cut short and cannot be parsed, and a well
    // formed list whose top level is an array.
    writeDeviceFile(bundle + "/Recipes/broken.plist", "<plist><dict><key>blurRadius</key>");
    writeDeviceFile(bundle + "/Recipes/list.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>");
    // A name must not reach outside the recipes folder.
    writeDeviceFile(bundle + "/escape.plist", plistDict("<key>blurRadius</key><real>99</real>"));
    // Number 5 is listed but names a recipe without a file, while 99 is not listed at all. The two
    // fail at different steps and are logged with different texts.
    writeDeviceFile(bundle + "/RecipeNumbers.plist", plistDict("<key>5</key><string>gone</string>"));

    struct Case {
        std::string name; // empty: the numbered recipe below
        long number;
        std::string logged;
    };
    // If "../escape" were followed from the Recipes folder it would reach the file written above,
    // and its radius of 99 would fail the check for a clear material.
    const Case cases[] = {
        { "noSuchRecipe", 0, "noSuchRecipe" },
        { "broken", 0, "broken" },
        { "list", 0, "list.plist is not a dictionary" },
        { "../escape", 0, "../escape" },
        { "", 99, "numbered 99" },
        { "", 5, "\"gone\"" },
    };
    for (const Case& c : cases) {
        const std::string what = c.name.empty() ? "recipe " + std::to_string(c.number) : c.name;
        // The second round must draw the same clear material without adding a line, so a recipe
        // that is asked for often does not fill the log.
        for (int time = 0; time < 2; ++time) {
            id view = c.name.empty() ? numbered(c.number) : named(c.name);
            expectClear(settingsOf(view), what);
        }
        EXPECT_EQ(logLinesContaining(c.logged), 1u) << what;
    }
}

TEST_F(RecipeFiles, ANamedRecipeIsLookedUpInTheBundleGiven)
{
    useScratchRoot();
    // The same name exists in two bundles with different radii, so the radius tells which file was
    // read.
    writeRecipe(kBundle, "shared", "<key>blurRadius</key><real>1</real>");
    writeDeviceFile(
        "/Library/Extra.bundle/Info.plist", plistDict("<key>CFBundleIdentifier</key><string>x.extra</string>"));
    writeRecipe("/Library/Extra.bundle", "shared", "<key>blurRadius</key><real>2</real>");
    id extra = bundleWithPath(NSStr("/Library/Extra.bundle"));
    ASSERT_TRUE(extra);

    // Both lookups run in one process, one after the other. If loaded recipes were remembered by
    // name alone, the second would get 2 instead of 1.
    EXPECT_DOUBLE_EQ(settingsOf(named("shared", extra)).blurRadius, 2);
    EXPECT_DOUBLE_EQ(settingsOf(named("shared")).blurRadius, 1);
}

} // namespace
