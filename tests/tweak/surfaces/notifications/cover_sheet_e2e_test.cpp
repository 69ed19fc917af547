// The cover sheet from the outside: `lumiqa-sim run com.apple.springboard --scene coverSheet
// --json -` on a fresh device root, with the tweak's switches written through `lumiqa-sim
// defaults` as the settings pane leaves them, and the dump read for what each switch did to
// the notifications, the widget's short-look button and the quick-action buttons.
#include "tests/support/CaseName.h"
#include "tests/support/DumpWalk.h"
#include "tests/support/SceneRun.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

struct Switches {
    bool notificationEffects;
    bool quickActionEffects;
    bool widgetEffects;
};

// The coverSheet window of one run with "enabled" and the given switches.
json coverSheet(const Switches& switches)
{
    TemporaryRoot root;
    root.writeSetting("enabled", "-bool", "true");
    root.writeSetting("notificationEffects", "-bool", switches.notificationEffects ? "true" : "false");
    root.writeSetting("quickActionEffects", "-bool", switches.quickActionEffects ? "true" : "false");
    root.writeSetting("widgetEffects", "-bool", switches.widgetEffects ? "true" : "false");
    return sceneWindow(root, "com.apple.springboard", "coverSheet");
}

// The subview of `view` with class `className`; the dump keeps the order back to front.
const json& subviewOfClass(const json& view, const std::string& className, size_t nth = 0)
{
    for (const json& subview : view.at("subviews")) {
        if (subview.at("class") == className && nth-- == 0)
            return subview;
    }
    throw std::runtime_error(view.at("class").get<std::string>() + " has no " + className);
}

// Each material the notification switch retunes, read from its owner's subviews.
std::vector<json> notificationMaterials(const json& sheet)
{
    std::vector<json> materials;
    for (const char* owner :
        { "PLPlatterView", "NCToggleControl", "PLPlatterActionButton", "NCNotificationListCellActionButton" }) {
        for (const json& view : viewsOfClass(sheet, owner))
            materials.push_back(subviewOfClass(view, "MTMaterialView"));
    }
    return materials;
}

std::vector<json> shortLookBackgrounds(const json& sheet)
{
    std::vector<json> backgrounds;
    for (const json& button : viewsOfClass(sheet, "WGShortLookStyleButton"))
        backgrounds.push_back(subviewOfClass(button, "MTMaterialView"));
    return backgrounds;
}

// The layers the host draws through a filter: time stamps, toggle glyphs and titles, and the
// platter action titles.
std::vector<json> filteredLayers(const json& sheet)
{
    std::vector<json> layers;
    for (const json& content : viewsOfClass(sheet, "NCNotificationSeamlessContentView"))
        layers.push_back(subviewOfClass(content, "UILabel", 2).at("layer"));
    for (const json& toggle : viewsOfClass(sheet, "NCToggleControl")) {
        layers.push_back(subviewOfClass(toggle, "UIImageView").at("layer"));
        layers.push_back(subviewOfClass(toggle, "UILabel").at("layer"));
    }
    for (const json& button : viewsOfClass(sheet, "PLPlatterActionButton"))
        layers.push_back(subviewOfClass(button, "UILabel").at("layer"));
    return layers;
}

bool isClearGlass(const json& material)
{
    const json& values = material.at("material");
    return values.at("recipe") == 21 && values.at("groupName").is_null() && values.at("groupNameBase").is_null();
}

void expectNotificationsGlass(const json& sheet, bool on)
{
    const std::vector<json> materials = notificationMaterials(sheet);
    EXPECT_EQ(materials.size(), 7u + 2u + 2u + 2u); // platters (5 notifications, expanded, widget), toggles, buttons
    for (const json& material : materials)
        EXPECT_EQ(isClearGlass(material), on) << material.at("id") << " " << material.at("material");
    for (const json& layer : filteredLayers(sheet))
        EXPECT_EQ(layer.at("filters").is_null(), on) << layer.at("id");

    // The stack's shade: hidden and clear while on; shown (the host's dimming) while off.
    const std::vector<json> overlays = viewsOfClass(sheet, "NCNotificationListStackDimmingOverlayView");
    ASSERT_EQ(overlays.size(), 5u);
    int shaded = 0;
    for (const json& overlay : overlays) {
        EXPECT_EQ(overlay.at("hidden").get<bool>(), on) << overlay.at("id");
        const double alpha = overlay.at("backgroundColor").at(3).get<double>();
        shaded += alpha > 0;
    }
    EXPECT_EQ(shaded, on ? 0 : 2) << "shaded: while off, the two notifications behind the stack's front one";
}

void expectShortLookGlass(const json& sheet, bool on)
{
    const std::vector<json> backgrounds = shortLookBackgrounds(sheet);
    ASSERT_EQ(backgrounds.size(), 1u);
    const json& background = backgrounds[0];
    EXPECT_EQ(isClearGlass(background), on) << background.at("material");
    EXPECT_EQ(background.at("material").at("recipeDynamic").get<bool>(), !on);
    EXPECT_EQ(background.at("clipsToBounds").get<bool>(), on);
    EXPECT_EQ(background.at("layer").at("filters").is_null(), on);
}

void expectQuickActionDiscs(const json& sheet, bool on)
{
    const std::vector<json> buttons = viewsOfClass(sheet, "UICoverSheetButton");
    ASSERT_EQ(buttons.size(), 2u);
    for (size_t index = 0; index < buttons.size(); ++index) {
        const json& button = buttons[index];
        const bool selected = index == 0; // the flashlight is on
        const json& effect = subviewOfClass(button, "UIVisualEffectView");
        EXPECT_EQ(button.at("associated").contains("materialView"), on) << button.at("id");
        if (!on) {
            EXPECT_EQ(button.at("subviews").size(), 2u);
            EXPECT_EQ(effect.at("alpha").get<double>(), selected ? 1.0 : 0.75) << button.at("id");
            continue;
        }
        const json& disc = button.at("subviews").at(0);
        EXPECT_EQ(disc.at("id"), button.at("associated").at("materialView")) << button.at("id");
        EXPECT_EQ(disc.at("frame"), json({ 18, 18, 50, 50 }));
        EXPECT_EQ(disc.at("layer").at("cornerRadius").get<double>(), 25);
        EXPECT_TRUE(disc.at("layer").at("masksToBounds").get<bool>());
        EXPECT_TRUE(isClearGlass(disc)) << disc.at("material");
        EXPECT_EQ(effect.at("alpha").get<double>(), selected ? 0.25 : 0.0) << button.at("id");
    }
}

struct Case {
    const char* name;
    Switches switches;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CoverSheetRun : public testing::TestWithParam<Case> { };

TEST_P(CoverSheetRun, EachPartOfTheSheetFollowsItsOwnSwitch)
{
    const Switches& switches = GetParam().switches;
    const json sheet = coverSheet(switches);
    ASSERT_FALSE(sheet.empty());
    expectNotificationsGlass(sheet, switches.notificationEffects);
    expectShortLookGlass(sheet, switches.widgetEffects);
    expectQuickActionDiscs(sheet, switches.quickActionEffects);
}

INSTANTIATE_TEST_SUITE_P(Switches, CoverSheetRun,
    testing::Values(Case { "AllOn", { true, true, true } }, Case { "AllOff", { false, false, false } },
        Case { "NotificationsOnly", { true, false, false } }, Case { "QuickActionsOnly", { false, true, false } },
        Case { "WidgetsOnly", { false, false, true } }),
    CaseName());

// The Home control service of the simulator's test build has versions of the notification
// classes that lack a field or answer no view for a message the rows use: the steps on what is
// missing are skipped, and every other step still runs.
TEST(NotificationVariants, AMissingFieldOrViewSkipsOnlyTheStepsOnIt)
{
    TemporaryRoot root;
    for (const char* key : { "enabled", "notificationEffects", "quickActionEffects" })
        root.writeSetting(key, "-bool", "true");
    const SimProcess process
        = root.sim({ "run", "com.apple.Home.HomeControlService", "--json", "-" }, Simulator::WithTestScene);
    ASSERT_EQ(process.exitCode, 0) << process;
    const json report = process.json();
    const json& windows = report.at("windows");
    ASSERT_EQ(windows.size(), 1u);
    const json& screen = windows.at(0);

    // Without _importantTextLabel: the host's layout and its own filter stand.
    const std::vector<json> contents = viewsOfClass(screen, "NCNotificationSeamlessContentView");
    ASSERT_EQ(contents.size(), 1u);
    const json& label = subviewOfClass(contents[0], "UILabel");
    EXPECT_EQ(label.at("frame"), json({ 14, 14, 300, 20 }));
    EXPECT_FALSE(label.at("layer").at("filters").is_null());

    // No glyph view: the title still loses its filter, and the material is retuned.
    const std::vector<json> toggles = viewsOfClass(screen, "NCToggleControl");
    ASSERT_EQ(toggles.size(), 1u);
    EXPECT_TRUE(subviewOfClass(toggles[0], "UILabel").at("layer").at("filters").is_null());
    EXPECT_TRUE(isClearGlass(subviewOfClass(toggles[0], "MTMaterialView")));

    // Without _backgroundEffectView: no alpha to set, and the disc is made and placed all the same.
    const std::vector<json> buttons = viewsOfClass(screen, "UICoverSheetButton");
    ASSERT_EQ(buttons.size(), 1u);
    const json& disc = buttons[0].at("subviews").at(0);
    EXPECT_EQ(disc.at("id"), buttons[0].at("associated").value("materialView", json()));
    EXPECT_EQ(disc.at("frame"), json({ 18, 18, 50, 50 }));

    int installed = 0;
    for (const json& hook : report.at("process").at("hooks")) {
        const std::string className = hook.at("class").is_null() ? "" : hook.at("class").get<std::string>();
        if (className == "NCNotificationSeamlessContentView" || className == "NCToggleControl"
            || className == "UICoverSheetButton")
            installed += hook.at("installed").get<bool>();
    }
    EXPECT_EQ(installed, 5) << "layoutSubviews, didMoveToWindow and layoutSubviews, initWithFrame: and setSelected:";
}

} // namespace
