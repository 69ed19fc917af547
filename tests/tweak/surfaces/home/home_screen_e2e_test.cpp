// The home screen's glass from the outside: `lumiqa-sim` runs as a process of its own on a
// fresh device root, with the tweak's settings written through `lumiqa-sim defaults` as the
// settings pane would leave them, and the JSON tree dump of `run com.apple.springboard` is
// read for what the tweak did to each surface. A second root is a new user's (nothing
// written): its dump must be the host's own, which a third run, with the tweak's filter
// taken away so the loader skips it, shows.
#include "tests/support/DumpWalk.h"
#include "tests/support/HomeScreenHostRows.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;

constexpr const char* kSpringBoard = "com.apple.springboard";
constexpr const char* kStartLine = "[+] LUMIQA DEBUG: ID -> com.apple.springboard";
constexpr double kIconRadius = 30; // not the default of 22, so the overlay shows it was read
constexpr const char* kHomeSwitches[] = { "enabled", "iconEffects", "widgetEffects", "dockEffects", "libraryEffects",
    "folderEffects", "spotlightEffects" };

// What one `run com.apple.springboard --json -` printed.
struct SpringBoardRun {
    json process;
    json windows;
};

SpringBoardRun runSpringBoard(const TemporaryRoot& root)
{
    const SimProcess process = root.sim({ "run", kSpringBoard, "--json", "-" });
    if (process.exitCode != 0) {
        ADD_FAILURE() << process;
        return { json::object(), json::array() };
    }
    json report = process.json();
    return { report.at("process"), report.at("windows") };
}

const json& surface(const json& windows, const std::string& name)
{
    for (const json& window : windows) {
        if (window.at("layer").at("name") == name)
            return window;
    }
    throw std::runtime_error("the dump has no window named " + name);
}

// Every view of exactly `className` in `root`'s tree.
std::vector<const json*> viewPointersOfClass(const json& root, const std::string& className)
{
    std::vector<const json*> found;
    forEachView(root, [&](const json& view) {
        if (view.at("class") == className)
            found.push_back(&view);
    });
    return found;
}

std::vector<const json*> viewPointersOfClassInAll(const json& windows, const std::string& className)
{
    std::vector<const json*> found;
    for (const json& window : windows) {
        std::vector<const json*> more = viewPointersOfClass(window, className);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

// The view that `owner` keeps under the added property `key`, which must be its last
// (topmost) subview; null when it keeps none there.
const json* topmostAssociated(const json& owner, const std::string& key)
{
    const json& associated = owner.at("associated");
    if (!associated.contains(key) || owner.at("subviews").empty())
        return nullptr;
    const json& last = owner.at("subviews").back();
    return last.at("id") == associated.at(key) ? &last : nullptr;
}

double number(const json& value) { return value.get<double>(); }

bool near(const json& value, std::vector<double> expected)
{
    if (!value.is_array() || value.size() != expected.size())
        return false;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (std::abs(value[i].get<double>() - expected[i]) > 1e-9)
            return false;
    }
    return true;
}

const std::vector<double> kFaintWhite { 1, 1, 1, 0.1 };

// The tweak's settings of a user who turned the home screen's glass on, written by the CLI.
class GlassUser : public testing::Test {
protected:
    static const SpringBoardRun& run()
    {
        static const SpringBoardRun made = [] {
            TemporaryRoot root;
            for (const char* key : kHomeSwitches)
                root.writeSetting(key, "-bool", "true");
            root.writeSetting("iconRadius", "-int", std::to_string(static_cast<int>(kIconRadius)));
            return runSpringBoard(root);
        }();
        return made;
    }
    static const json& windows() { return run().windows; }
};

TEST_F(GlassUser, EveryAppIconWearsOneOverlayOfTheUsersRadiusAndFolderIconsNone)
{
    const std::vector<const json*> icons = viewPointersOfClassInAll(windows(), "SBIconImageView");
    ASSERT_FALSE(icons.empty());
    for (const json* icon : icons) {
        const json* overlay = topmostAssociated(*icon, "overlayGlassView");
        ASSERT_NE(overlay, nullptr) << icon->at("id") << " has no overlay as its topmost subview";
        // Made with the icon's frame when it first entered a window and never resized; the
        // image sits at the origin of the icon view that places it, so the glass covers it.
        EXPECT_EQ(overlay->at("frame"), icon->at("frame")) << icon->at("id");
        EXPECT_EQ(overlay->at("frame"), icon->at("bounds")) << icon->at("id");
        const json& layer = overlay->at("layer");
        EXPECT_EQ(number(layer.at("cornerRadius")), kIconRadius) << icon->at("id");
        EXPECT_EQ(number(layer.at("borderWidth")), 0.75) << icon->at("id");
        EXPECT_TRUE(near(layer.at("borderColor"), kFaintWhite)) << icon->at("id") << " " << layer.at("borderColor");
        EXPECT_TRUE(layer.at("continuousCorners").get<bool>()) << icon->at("id");
        EXPECT_TRUE(layer.at("masksToBounds").get<bool>()) << icon->at("id");
        EXPECT_TRUE(layer.at("invertsShadow").get<bool>()) << icon->at("id");
        EXPECT_EQ(number(layer.at("shadowOpacity")), 0.5) << icon->at("id");
    }

    const std::vector<const json*> folders = viewPointersOfClassInAll(windows(), "SBFolderIconImageView");
    ASSERT_FALSE(folders.empty());
    for (const json* folder : folders) {
        EXPECT_FALSE(folder->at("associated").contains("overlayGlassView")) << folder->at("id");
        forEachView(*folder, [&](const json& view) {
            EXPECT_FALSE(view.at("layer").at("invertsShadow").get<bool>())
                << view.at("id") << " in " << folder->at("id");
        });
    }
}

TEST_F(GlassUser, WidgetRimsFollowTheirContainerAndFlattenOnlyInTheAppSwitcher)
{
    struct Case {
        const char* surface;
        double shadowOpacity;
        double borderWidth;
        bool containerClips;
    };
    for (const Case& c : { Case { "homeScreen", 0.5, 0.4, true }, Case { "homeScreenOverlay", 0.5, 0.4, true },
             Case { "appSwitcher", 0, 0, false } }) {
        SCOPED_TRACE(c.surface);
        const std::vector<const json*> widgets
            = viewPointersOfClass(surface(windows(), c.surface), "SBHWidgetContainerView");
        ASSERT_FALSE(widgets.empty());
        for (const json* widget : widgets) {
            const json* rim = topmostAssociated(*widget, "overlayGlassView");
            ASSERT_NE(rim, nullptr) << widget->at("id");
            EXPECT_EQ(rim->at("frame"), widget->at("bounds")) << widget->at("id");
            EXPECT_EQ(rim->at("layer").at("cornerRadius"), widget->at("layer").at("cornerRadius")) << widget->at("id");
            EXPECT_EQ(rim->at("layer").at("cornerCurve"), widget->at("layer").at("cornerCurve")) << widget->at("id");
            EXPECT_TRUE(rim->at("layer").at("invertsShadow").get<bool>()) << widget->at("id");
            EXPECT_EQ(number(rim->at("layer").at("shadowOpacity")), c.shadowOpacity) << widget->at("id");
            EXPECT_EQ(number(rim->at("layer").at("borderWidth")), c.borderWidth) << widget->at("id");
            EXPECT_EQ(widget->at("layer").at("masksToBounds").get<bool>(), c.containerClips) << widget->at("id");
        }
    }
}

TEST_F(GlassUser, HomeScreenMaterialViewsLieOnGlassPinnedToTheHiddenWhiteTint)
{
    const std::vector<const json*> backdrops
        = viewPointersOfClass(surface(windows(), "homeScreen"), "SBHomeScreenMaterialView");
    ASSERT_FALSE(backdrops.empty());
    for (const json* backdrop : backdrops) {
        // The host stacks its background, white tint, colour-burn and plus-darker views; the
        // glass goes beneath all four.
        const json& subviews = backdrop->at("subviews");
        ASSERT_EQ(subviews.size(), 5u) << backdrop->at("id");
        const json& glass = subviews[0];
        ASSERT_EQ(glass.at("id"), backdrop->at("associated").value("materialView", json())) << backdrop->at("id");
        EXPECT_EQ(glass.at("material").at("recipe"), 21) << backdrop->at("id");
        EXPECT_TRUE(glass.at("material").at("groupName").is_null()) << backdrop->at("id");
        EXPECT_EQ(number(glass.at("material").at("weighting")), 0.5) << backdrop->at("id");
        EXPECT_EQ(number(glass.at("layer").at("cornerRadius")), 12.5) << backdrop->at("id");
        EXPECT_EQ(number(glass.at("layer").at("borderWidth")), 0.4) << backdrop->at("id");
        EXPECT_TRUE(glass.at("layer").at("invertsShadow").get<bool>()) << backdrop->at("id");
        // Shaded at the window move before its pins sized it; the layout renewed the path.
        const json& shadowPath = glass.at("layer").at("shadowPath");
        ASSERT_TRUE(shadowPath.is_object()) << backdrop->at("id");
        EXPECT_EQ(shadowPath.at("rect"), glass.at("layer").at("bounds")) << backdrop->at("id");

        const json& background = subviews[1];
        const json& whiteTint = subviews[2];
        EXPECT_TRUE(background.at("hidden").get<bool>()) << background.at("id");
        EXPECT_TRUE(whiteTint.at("hidden").get<bool>()) << whiteTint.at("id");
        EXPECT_EQ(glass.at("frame"), whiteTint.at("frame")) << "the glass is not pinned to " << whiteTint.at("id");
        EXPECT_GE(glass.at("constraints").get<int>(), 4) << backdrop->at("id");
        for (const json& blend : { subviews[3], subviews[4] }) {
            EXPECT_TRUE(blend.at("layer").at("compositingFilter").is_null()) << blend.at("id");
            EXPECT_TRUE(near(blend.at("tintColor"), { 1, 1, 1, 1 })) << blend.at("id");
        }
        EXPECT_EQ(number(subviews[4].at("alpha")), 0.75) << subviews[4].at("id");
    }
}

// The two pills above the dock, each a Home Screen material backdrop with its content over
// it: the page dots and the search pill (the magnifier and "Search"), wholly inside the pill.
// The backdrops' grain is SpringBoard's speckle image, not a symbol stretched over the pill.
TEST_F(GlassUser, ThePillsAboveTheDockShowThePageDotsAndTheSearchPill)
{
    std::vector<const json*> pills;
    forEachView(surface(windows(), "homeScreen"), [&](const json& view) {
        const json& subviews = view.at("subviews");
        if (subviews.size() == 2 && subviews[0].at("class") == "SBHomeScreenMaterialView")
            pills.push_back(&view);
    });
    ASSERT_EQ(pills.size(), 2u);
    auto inside = [](const json& frame, const json& pill) {
        const double width = number(pill.at("frame")[2]), height = number(pill.at("frame")[3]);
        return number(frame[0]) >= 0 && number(frame[1]) >= 0 && number(frame[0]) + number(frame[2]) <= width
            && number(frame[1]) + number(frame[3]) <= height;
    };
    std::vector<std::string> shown; // what each pill's content holds, in order
    for (const json* pill : pills) {
        const json& grain = pill->at("subviews")[0].at("subviews").back().at("image");
        EXPECT_TRUE(grain.at("symbol").is_null()) << grain;
        EXPECT_FALSE(grain.at("file").is_null()) << grain;
        std::string content;
        for (const json& part : pill->at("subviews")[1].at("subviews")) {
            EXPECT_TRUE(inside(part.at("frame"), *pill)) << part.at("id");
            if (part.contains("text"))
                content += "text " + part.at("text").get<std::string>() + ";";
            else if (part.contains("image"))
                content += "symbol " + part.at("image").at("symbol").get<std::string>() + ";";
            else
                content
                    += number(part.at("layer").at("cornerRadius")) * 2 == number(part.at("frame")[2]) ? "dot;" : "?;";
        }
        shown.push_back(content);
    }
    EXPECT_EQ(shown, (std::vector<std::string> { "dot;dot;", "symbol magnifyingglass;text Search;" }));
}

TEST_F(GlassUser, DockRimSpansTheRetunedBackground)
{
    const std::vector<const json*> docks = viewPointersOfClass(surface(windows(), "homeScreen"), "SBDockView");
    ASSERT_EQ(docks.size(), 1u);
    const json& dock = *docks[0];
    const json& background = dock.at("subviews").at(0); // the host's backgroundView
    ASSERT_EQ(background.at("class"), "MTMaterialView");
    const json& material = background.at("material");
    EXPECT_EQ(material.at("recipe"), 21);
    EXPECT_FALSE(material.at("recipeDynamic").get<bool>());
    EXPECT_TRUE(material.at("inPlaceFilteringEnabled").get<bool>());
    EXPECT_EQ(number(material.at("weighting")), 0.5);
    EXPECT_TRUE(material.at("groupName").is_null());
    EXPECT_TRUE(material.at("groupNameBase").is_null());
    EXPECT_TRUE(background.at("clipsToBounds").get<bool>());

    const json* rim = topmostAssociated(dock, "overlayGlassView");
    ASSERT_NE(rim, nullptr);
    EXPECT_EQ(number(rim->at("layer").at("borderWidth")), 0.5);
    EXPECT_EQ(rim->at("layer").at("cornerRadius"), background.at("layer").at("cornerRadius"));
    EXPECT_FALSE(rim->at("userInteractionEnabled").get<bool>());
    // From the dock's top down to the background's bottom edge, across the background's span.
    const json& frame = rim->at("frame");
    const json& under = background.at("frame");
    EXPECT_EQ(number(frame[0]), number(under[0]));
    EXPECT_EQ(number(frame[1]), 0);
    EXPECT_EQ(number(frame[2]), number(under[2]));
    EXPECT_EQ(number(frame[1]) + number(frame[3]), number(under[1]) + number(under[3]));
}

TEST_F(GlassUser, AppLibraryHidesItsPodsAndLaysGlassOverTheCategoryBackgrounds)
{
    const json& library = surface(windows(), "appLibrary");
    const std::vector<const json*> pods = viewPointersOfClass(library, "SBHLibraryCategoryPodBackgroundView");
    ASSERT_FALSE(pods.empty());
    for (const json* pod : pods)
        EXPECT_TRUE(pod->at("hidden").get<bool>()) << pod->at("id");

    // Each category icon's view: the host background, hidden, and the glass right above it.
    int categories = 0;
    forEachView(library, [&](const json& view) {
        const json& subviews = view.at("subviews");
        for (size_t i = 1; i < subviews.size(); ++i) {
            const json& glass = subviews[i];
            if (glass.at("class") != "MTMaterialView" || glass.at("material").at("recipe") != 21
                || glass.at("material").at("inPlaceFilteringEnabled").get<bool>())
                continue;
            ++categories;
            const json& hostBackground = subviews[i - 1];
            EXPECT_TRUE(hostBackground.at("hidden").get<bool>()) << hostBackground.at("id");
            EXPECT_EQ(glass.at("frame"), hostBackground.at("frame")) << glass.at("id");
            EXPECT_EQ(glass.at("layer").at("cornerRadius"), hostBackground.at("layer").at("cornerRadius"))
                << glass.at("id");
        }
    });
    EXPECT_EQ(categories, static_cast<int>(pods.size())) << "one category icon per pod";

    const std::vector<const json*> fields = viewPointersOfClass(library, "SBHSearchTextField");
    ASSERT_EQ(fields.size(), 1u);
    for (const json& part : fields[0]->at("subviews")) {
        if (part.at("class") == "MTMaterialView") {
            EXPECT_EQ(part.at("material").at("recipe"), 21);
            EXPECT_EQ(number(part.at("material").at("weighting")), 0.25);
            EXPECT_TRUE(part.at("material").at("groupName").is_null());
        }
        if (part.at("class") == "UILabel") {
            EXPECT_TRUE(part.at("layer").at("filters").is_null()) << "the placeholder keeps its filters";
        }
    }
}

TEST_F(GlassUser, TheOtherSurfacesMaterialsAreRetuned)
{
    // The material view each surface's host view holds, and the recipe it must end with.
    struct Case {
        const char* surface;
        const char* owner; // the class whose MTMaterialView subviews are looked at; "" for the root's
        int recipe;
    };
    for (const Case& c :
        { Case { "stackConfiguration", "", 20 }, Case { "stackConfiguration", "SBHStackConfigurationApertureView", 20 },
            Case { "homeScreenOverlay", "", 20 }, Case { "openFolder", "SBFolderScrollAccessoryView", 20 },
            Case { "searchBackdrop", "SBSearchBackdropView", 20 } }) {
        SCOPED_TRACE(std::string(c.surface) + " " + c.owner);
        const json& window = surface(windows(), c.surface);
        std::vector<const json*> owners = *c.owner ? viewPointersOfClass(window, c.owner)
                                                   : std::vector<const json*> { &window.at("subviews").at(0) };
        ASSERT_EQ(owners.size(), 1u);
        int materials = 0;
        for (const json& subview : owners[0]->at("subviews")) {
            if (subview.at("class") != "MTMaterialView")
                continue;
            ++materials;
            EXPECT_EQ(subview.at("material").at("recipe"), c.recipe) << subview.at("id");
            EXPECT_TRUE(subview.at("material").at("groupName").is_null()) << subview.at("id");
        }
        EXPECT_EQ(materials, 1);
    }

    // The open folder's background asks for the retuned "modulesBackground".
    const std::vector<const json*> folderBackgrounds
        = viewPointersOfClass(surface(windows(), "openFolder"), "SBFolderControllerBackgroundView");
    ASSERT_EQ(folderBackgrounds.size(), 1u);
    const json& folderMaterial = folderBackgrounds[0]->at("subviews").at(0).at("material");
    EXPECT_EQ(folderMaterial.at("recipeName"), "modulesBackground");
    EXPECT_EQ(number(folderMaterial.at("settings").at("blurRadius")), 4.3);

    // Module materials: retuned by recipe name, and the decorated ones bordered.
    std::set<std::string> seen;
    forEachView(surface(windows(), "moduleMaterials"), [&](const json& view) {
        if (!view.contains("material"))
            return;
        const std::string name = view.at("material").at("recipeName");
        const json& settings = view.at("material").at("settings");
        const double border = number(view.at("layer").at("borderWidth"));
        seen.insert(name);
        if (name == "modules") {
            EXPECT_EQ(number(settings.at("blurRadius")), 0.6) << view.at("id");
            EXPECT_EQ(number(settings.at("zoom")), -0.045) << view.at("id");
            EXPECT_EQ(border, 0.4) << view.at("id");
        } else if (name == "modulesBackgroundSheer") {
            EXPECT_EQ(number(settings.at("blurRadius")), 6) << view.at("id") << " (the default blur radius)";
            EXPECT_EQ(settings.at("blurInputQuality"), "high") << view.at("id");
            EXPECT_EQ(border, 0.4) << view.at("id");
        } else if (name == "modulesBackground") {
            EXPECT_EQ(number(settings.at("blurRadius")), 4.3) << view.at("id");
            EXPECT_EQ(border, 0) << view.at("id") << " is retuned but never decorated";
        } else if (name == "moduleFill.highlight.generatedRecipe") {
            EXPECT_EQ(border, 0.4) << view.at("id");
        }
    });
    EXPECT_EQ(seen.size(), 4u) << "the scene shows each module recipe";
}

TEST_F(GlassUser, TheProcessLogsItsIdentifierAndHooksEveryHostClassItHas)
{
    const json& process = run().process;
    ASSERT_EQ(process.at("tweaks").size(), 1u);
    EXPECT_TRUE(process.at("tweaks")[0].at("loaded").get<bool>()) << process.at("tweaks");
    const json& log = process.at("log");
    EXPECT_EQ(std::count(log.begin(), log.end(), json(kStartLine)), 1) << log;

    std::set<std::pair<std::string, std::string>> installed;
    for (const json& hook : process.at("hooks")) {
        // A row whose class this process has is installed; one whose class it lacks is not.
        EXPECT_EQ(hook.at("installed").get<bool>(), !hook.at("class").is_null()) << hook;
        if (hook.at("installed").get<bool>())
            installed.insert({ hook.at("class").get<std::string>(), hook.at("selector").get<std::string>() });
    }
    for (const auto& hook : kHomeScreenHostRows)
        EXPECT_TRUE(installed.count(hook)) << hook.first << " " << hook.second << " was not installed";
}

// A new user: the tweak is loaded, nothing was ever written, so every switch is off.
class NewUser : public testing::Test {
protected:
    struct Runs {
        SpringBoardRun withTweak;
        SpringBoardRun hostAlone; // the same root with the tweak's filter removed, so nothing loads it
    };
    static const Runs& runs()
    {
        static const Runs made = [] {
            TemporaryRoot root;
            EXPECT_FALSE(std::filesystem::exists(root.defaultsFile("com.dravik.lumiqa")));
            Runs both;
            both.withTweak = runSpringBoard(root);
            std::filesystem::remove(root.hostPath("/Library/MobileSubstrate/DynamicLibraries/Lumiqa.plist"));
            both.hostAlone = runSpringBoard(root);
            return both;
        }();
        return made;
    }
};

TEST_F(NewUser, TheProcessLogsItsIdentifierAndInstallsNoHook)
{
    const json& process = runs().withTweak.process;
    ASSERT_EQ(process.at("tweaks").size(), 1u);
    EXPECT_TRUE(process.at("tweaks")[0].at("loaded").get<bool>()) << process.at("tweaks");
    const json& log = process.at("log");
    EXPECT_EQ(std::count(log.begin(), log.end(), json(kStartLine)), 1) << log;
    for (const json& hook : process.at("hooks"))
        EXPECT_FALSE(hook.at("installed").get<bool>()) << hook;
}

TEST_F(NewUser, NoGlassAnywhere)
{
    const json& windows = runs().withTweak.windows;
    ASSERT_FALSE(windows.empty());
    for (const json& window : windows) {
        forEachView(window, [&](const json& view) {
            EXPECT_TRUE(view.at("associated").empty()) << view.at("id") << " keeps " << view.at("associated");
            forEachLayer(view.at("layer"),
                [&](const json& layer) { EXPECT_FALSE(layer.at("invertsShadow").get<bool>()) << layer.at("id"); });
        });
    }
    for (const json* pod : viewPointersOfClassInAll(windows, "SBHLibraryCategoryPodBackgroundView"))
        EXPECT_FALSE(pod->at("hidden").get<bool>()) << pod->at("id");
}

TEST_F(NewUser, EverySurfaceLooksAsTheHostAloneMakesIt)
{
    const Runs& both = runs();
    ASSERT_FALSE(both.hostAlone.process.at("tweaks")[0].at("loaded").get<bool>()) << "the tweak was not kept out";
    ASSERT_FALSE(both.withTweak.windows.empty());
    // On a difference, the first few changes as JSON Patch operations, with their paths.
    const json changes = json::diff(both.hostAlone.windows, both.withTweak.windows);
    EXPECT_TRUE(changes.empty())
        << changes.size() << " changes, first: "
        << json(std::vector<json>(changes.begin(), changes.begin() + std::min<size_t>(changes.size(), 5))).dump(1);
}

} // namespace
