// The host process's scene and its JSON tree dump, end to end: `lumiqa-sim run` (its test
// build) boots the tests' own scene ("com.lumiqa.testscene", tests/sim/fixtures/TestScene.cpp)
// in a process of its own, puts each surface in a window, runs the layout passes and prints the
// windows. The cases check the dump's shape and values against what the scene builds.
#include "tests/support/DumpWalk.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

constexpr const char* kTestScene = "com.lumiqa.testscene";

const std::vector<std::string> kViewKeys { "class", "id", "frame", "bounds", "hidden", "alpha", "clipsToBounds",
    "userInteractionEnabled", "translatesAutoresizingMaskIntoConstraints", "backgroundColor", "tintColor",
    "constraints", "associated", "layer", "subviews" };
const std::vector<std::string> kLayerKeys { "class", "id", "name", "frame", "bounds", "cornerRadius", "cornerCurve",
    "continuousCorners", "maskedCorners", "masksToBounds", "borderWidth", "borderColor", "shadowPath", "shadowColor",
    "shadowOffset", "shadowOpacity", "shadowRadius", "invertsShadow", "filters", "compositingFilter", "contentsScale",
    "sublayers" };

class SceneDump : public testing::Test {
protected:
    static void SetUpTestSuite() { s_root = std::make_unique<TemporaryRoot>(); }
    static void TearDownTestSuite() { s_root.reset(); }

    // The "windows" of a run of the test scene with `extra` arguments; fails the test when the
    // run fails.
    static json windows(std::vector<std::string> extra = {})
    {
        std::vector<std::string> arguments { "run", kTestScene, "--json", "-" };
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const SimProcess process = s_root->sim(arguments, Simulator::WithTestScene);
        EXPECT_EQ(process.exitCode, 0) << process;
        return process.exitCode == 0 ? process.json().at("windows") : json::array();
    }

    // The default run (two layout passes), made once for the cases that only read it.
    static const json& defaultRun()
    {
        static const json made = windows();
        return made;
    }

    static std::unique_ptr<TemporaryRoot> s_root;
};

std::unique_ptr<TemporaryRoot> SceneDump::s_root;

// The subviews of the main surface's root view (the window's only subview).
const json& mainViews(const json& windows) { return windows.at(0).at("subviews").at(0).at("subviews"); }

const json& viewOfClass(const json& views, const std::string& className)
{
    for (const json& view : views) {
        if (view.at("class") == className)
            return view;
    }
    throw std::runtime_error("no " + className + " in the dump");
}

const json& viewWithFrame(const json& views, const json& frame)
{
    for (const json& view : views) {
        if (view.at("frame") == frame)
            return view;
    }
    throw std::runtime_error("no view with frame " + frame.dump());
}

bool isNumbers(const json& value, size_t count)
{
    if (!value.is_array() || value.size() != count)
        return false;
    for (const json& item : value)
        if (!item.is_number())
            return false;
    return true;
}

// A colour (or path, text) that is present is an array of numbers; one that is absent is null.
bool isNumbersOrNull(const json& value, size_t count) { return value.is_null() || isNumbers(value, count); }

TEST_F(SceneDump, EveryViewAndLayerHasTheFullShape)
{
    const json& windows = defaultRun();
    ASSERT_EQ(windows.size(), 2u);
    std::set<std::string> ids;
    for (const json& window : windows) {
        forEachView(window, [&](const json& view) {
            for (const std::string& key : kViewKeys)
                EXPECT_TRUE(view.contains(key)) << view.at("id") << " lacks " << key;
            for (const char* rect : { "frame", "bounds" })
                EXPECT_TRUE(isNumbers(view.at(rect), 4)) << view.at("id") << " " << rect;
            EXPECT_TRUE(isNumbersOrNull(view.at("backgroundColor"), 4)) << view.at("id");
            EXPECT_TRUE(isNumbers(view.at("tintColor"), 4)) << view.at("id") << " tint is inherited, never absent";
            EXPECT_TRUE(ids.insert(view.at("id")).second) << "repeated id " << view.at("id");
            forEachLayer(view.at("layer"), [&](const json& layer) {
                for (const std::string& key : kLayerKeys)
                    EXPECT_TRUE(layer.contains(key)) << layer.at("id") << " lacks " << key;
                for (const char* colour : { "borderColor", "shadowColor" })
                    EXPECT_TRUE(isNumbersOrNull(layer.at(colour), 4)) << layer.at("id") << " " << colour;
                EXPECT_TRUE(isNumbers(layer.at("shadowOffset"), 2));
                EXPECT_TRUE(ids.insert(layer.at("id")).second) << "repeated id " << layer.at("id");
            });
        });
    }
    // Each window is named after its surface; the window is the first of its class.
    EXPECT_EQ(windows[0].at("layer").at("name"), "main");
    EXPECT_EQ(windows[1].at("layer").at("name"), "second");
    EXPECT_EQ(windows[0].at("id"), "UIWindow-1");
    EXPECT_EQ(windows[1].at("id"), "UIWindow-2");
}

TEST_F(SceneDump, ViewValuesAreWhatTheSceneSet)
{
    const json& root = defaultRun().at(0).at("subviews").at(0);
    EXPECT_EQ(root.at("backgroundColor"), json({ 0.1, 0.2, 0.3, 1.0 }));
    const json& views = mainViews(defaultRun());

    const json& counting = viewOfClass(views, "LumiqaLayoutCountingView");
    EXPECT_EQ(counting.at("frame"), json({ 10.0, 20.0, 100.0, 50.0 }));
    EXPECT_EQ(counting.at("alpha"), 0.5);
    EXPECT_EQ(counting.at("clipsToBounds"), true);
    EXPECT_EQ(counting.at("layer").at("masksToBounds"), true);
    EXPECT_TRUE(counting.at("backgroundColor").is_null());               // none set: transparent
    EXPECT_EQ(counting.at("tintColor"), json({ 0.25, 0.5, 0.75, 1.0 })); // its class's own getter

    const json& hidden = viewWithFrame(views, { 300.0, 20.0, 40.0, 40.0 });
    EXPECT_EQ(hidden.at("hidden"), true);
    EXPECT_EQ(hidden.at("userInteractionEnabled"), false);

    const json& card = viewWithFrame(views, { 10.0, 100.0, 200.0, 120.0 });
    EXPECT_EQ(card.at("backgroundColor"), json({ 1.0, 1.0, 1.0, 0.25 }));
    EXPECT_NE(card.at("tintColor"), counting.at("tintColor")); // the toolkit's own, inherited
    const json& layer = card.at("layer");
    EXPECT_EQ(layer.at("frame"), card.at("frame")); // the layer follows its view
    EXPECT_EQ(layer.at("cornerRadius"), 12.0);
    EXPECT_EQ(layer.at("cornerCurve"), "continuous");
    EXPECT_EQ(layer.at("borderWidth"), 1.5);
    EXPECT_EQ(layer.at("borderColor"), json({ 0.0, 1.0, 0.0, 1.0 }));
    EXPECT_EQ(layer.at("shadowOpacity"), 0.5);
    EXPECT_EQ(layer.at("shadowPath"),
        json({ { "kind", "roundedRect" }, { "rect", { 0.0, 0.0, 200.0, 120.0 } }, { "cornerRadius", 12.0 } }));
    EXPECT_TRUE(counting.at("layer").at("shadowPath").is_null()) << "no path";
}

TEST_F(SceneDump, SublayersListOnlyLayersBackingNoSubviewWithTheirIndex)
{
    const json& root = defaultRun().at(0).at("subviews").at(0);
    const json& sublayers = root.at("layer").at("sublayers");
    ASSERT_EQ(sublayers.size(), 2u);

    const json& gradient = sublayers[0];
    EXPECT_EQ(gradient.at("class"), "CAGradientLayer");
    EXPECT_EQ(gradient.at("name"), "backdrop");
    EXPECT_EQ(gradient.at("index"), 0);
    EXPECT_EQ(gradient.at("colors"), json({ { 1.0, 0.0, 0.0, 1.0 }, { 0.0, 0.0, 1.0, 0.5 } }));
    EXPECT_EQ(gradient.at("locations"), json({ 0.0, 1.0 }));
    EXPECT_EQ(gradient.at("startPoint"), json({ 0.0, 0.0 }));
    EXPECT_EQ(gradient.at("endPoint"), json({ 1.0, 1.0 }));

    // Added last, above the layers of every subview: its index counts them.
    const json& marker = sublayers[1];
    EXPECT_EQ(marker.at("name"), "marker");
    EXPECT_EQ(marker.at("index"), 1 + root.at("subviews").size());
    EXPECT_FALSE(marker.contains("colors"));

    // The subviews' layers appear with their views only.
    std::set<std::string> listed;
    for (const json& sublayer : sublayers)
        listed.insert(sublayer.at("id"));
    for (const json& subview : root.at("subviews"))
        EXPECT_FALSE(listed.count(subview.at("layer").at("id"))) << subview.at("id");
}

TEST_F(SceneDump, AssociatedNamesTheHeldViewByItsIdAndSkipsNonObjectProperties)
{
    const json& views = mainViews(defaultRun());
    const json& counting = viewOfClass(views, "LumiqaLayoutCountingView");
    const json& card = viewWithFrame(views, { 10.0, 100.0, 200.0, 120.0 });
    EXPECT_EQ(counting.at("associated"), json({ { "companionView", card.at("id") } }));
    // The same class on the second surface holds nothing: no entry rather than a null.
    EXPECT_EQ(defaultRun().at(1).at("subviews").at(0).at("associated"), json::object());
}

TEST_F(SceneDump, ConstraintsAreCountedAndTurnedIntoFramesByTheLayoutPasses)
{
    const json solved = viewWithFrame(mainViews(defaultRun()), { 16.0, 228.0, 358.0, 44.0 });
    EXPECT_EQ(solved.at("constraints"), 4);
    EXPECT_EQ(solved.at("translatesAutoresizingMaskIntoConstraints"), false);
    for (const json& view : mainViews(defaultRun())) {
        if (view.at("id") != solved.at("id")) {
            EXPECT_EQ(view.at("constraints"), 0) << view.at("id");
        }
    }
    // Without a layout pass the constraints are active but the frame is still the initial one.
    const json unsolved = viewWithFrame(mainViews(windows({ "--passes", "0" })), { 0.0, 0.0, 10.0, 10.0 });
    EXPECT_EQ(unsolved.at("constraints"), 4);
}

TEST_F(SceneDump, PassesSetHowManyLayoutPassesReachEveryView)
{
    struct Case {
        std::vector<std::string> arguments;
        json layerName; // what the counting views count into their layer's name (none before any pass)
    };
    const std::vector<Case> cases {
        { { "--passes", "0" }, nullptr },
        { { "--passes", "1" }, "layouts 1" },
        { {}, "layouts 2" },
        { { "--passes", "3" }, "layouts 3" },
    };
    for (const Case& c : cases) {
        const json dumped = windows(c.arguments);
        ASSERT_EQ(dumped.size(), 2u);
        EXPECT_EQ(viewOfClass(mainViews(dumped), "LumiqaLayoutCountingView").at("layer").at("name"), c.layerName);
        EXPECT_EQ(dumped[1].at("subviews").at(0).at("layer").at("name"), c.layerName); // the other window too
    }
}

TEST_F(SceneDump, MaterialViewsDescribeTheirRecipeAndSettings)
{
    const json& material = viewOfClass(mainViews(defaultRun()), "MTMaterialView").at("material");
    EXPECT_EQ(material.at("recipe"), 20);
    EXPECT_EQ(material.at("weighting"), 0.75);
    EXPECT_EQ(material.at("groupName"), "testGroup");
    EXPECT_TRUE(material.at("groupNameBase").is_null()) << "cleared";
    EXPECT_TRUE(material.at("recipeName").is_string());
    EXPECT_TRUE(material.at("recipeDynamic").is_boolean());
    EXPECT_TRUE(material.at("inPlaceFilteringEnabled").is_boolean());
    const json& settings = material.at("settings");
    for (const char* key : { "blurRadius", "zoom", "saturation", "brightness", "luminanceAmount" })
        EXPECT_TRUE(settings.at(key).is_number()) << key;
    EXPECT_TRUE(settings.at("blurInputQuality").is_string());
    EXPECT_FALSE(viewOfClass(mainViews(defaultRun()), "LumiqaLayoutCountingView").contains("material"));
}

TEST_F(SceneDump, LabelsAddTheirTextAndImageViewsTheirImage)
{
    const json& views = mainViews(defaultRun());
    EXPECT_EQ(viewOfClass(views, "UILabel").at("text"), "Lumiqa");
    const json& image = viewOfClass(views, "UIImageView").at("image");
    EXPECT_EQ(image.at("symbol"), "chevron.backward");
    EXPECT_TRUE(image.at("file").is_null()) << "a symbol comes from no file";
    EXPECT_EQ(image.at("renderingMode"), 2);
    EXPECT_TRUE(isNumbers(image.at("size"), 2));
    EXPECT_FALSE(image.contains("tintColor")); // not made with imageWithTintColor:
    for (const char* kind : { "text", "image", "material" })
        EXPECT_FALSE(viewOfClass(views, "LumiqaLayoutCountingView").contains(kind)) << kind;
}

TEST_F(SceneDump, SceneOptionKeepsOneSurfaceAndRefusesAnUnknownOne)
{
    const json only = windows({ "--scene", "second" });
    ASSERT_EQ(only.size(), 1u);
    EXPECT_EQ(only[0].at("layer").at("name"), "second");
    EXPECT_EQ(only[0].at("id"), "UIWindow-1");

    const SimProcess unknown
        = s_root->sim({ "run", kTestScene, "--scene", "nowhere", "--json", "-" }, Simulator::WithTestScene);
    EXPECT_EQ(unknown.exitCode, 2) << unknown;
    EXPECT_TRUE(unknown.out.empty()) << unknown;
    EXPECT_NE(unknown.err.find("\"nowhere\""), std::string::npos) << unknown;
    EXPECT_NE(unknown.err.find("main, second"), std::string::npos) << unknown;

    // A host without a scene has no surface to pick, and without --scene no windows.
    EXPECT_EQ(s_root->sim({ "run", "com.example.other", "--scene", "main" }).exitCode, 2);
    const SimProcess sceneless = s_root->sim({ "run", "com.example.other", "--json", "-" });
    ASSERT_EQ(sceneless.exitCode, 0) << sceneless;
    EXPECT_EQ(sceneless.json().at("windows"), json::array());
}

// The name is checked before the process boots, so a refused run leaves the root as it was
// (booting alone makes the Preferences folder, its counters and the notification folders).
TEST(SceneOption, AnUnknownSurfaceIsRefusedBeforeAnythingIsWritten)
{
    const TemporaryRoot root;
    auto everything = [&] {
        std::set<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path()))
            paths.insert(entry.path().string());
        return paths;
    };
    const std::set<std::string> before = everything();
    const SimProcess refused = root.sim({ "run", "com.apple.springboard", "--scene", "nowhere" });
    EXPECT_EQ(refused.exitCode, 2) << refused;
    EXPECT_NE(refused.err.find("has no surface named \"nowhere\""), std::string::npos) << refused;
    EXPECT_EQ(everything(), before);
}

TEST_F(SceneDump, TheShippedSimulatorHasNoTestScene)
{
    const SimProcess shipped = s_root->sim({ "run", kTestScene, "--json", "-" });
    ASSERT_EQ(shipped.exitCode, 0) << shipped;
    EXPECT_EQ(shipped.json().at("windows"), json::array());
}

TEST_F(SceneDump, BadPassCountsAreUsageErrors)
{
    for (const char* bad : { "-1", "x", "2.5", "", "1e3", "+2", "9999999999" }) {
        const SimProcess run
            = s_root->sim({ "run", kTestScene, "--passes", bad, "--json", "-" }, Simulator::WithTestScene);
        EXPECT_EQ(run.exitCode, 2) << "--passes \"" << bad << "\": " << run;
        EXPECT_TRUE(run.out.empty()) << run;
        EXPECT_NE(run.err.find("--passes"), std::string::npos) << run;
    }
}

} // namespace
