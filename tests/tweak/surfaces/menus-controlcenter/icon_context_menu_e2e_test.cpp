// The icon context menu from the outside: `lumiqa-sim run com.apple.springboard --scene
// iconContextMenu --json -` on a fresh device root with "menuEffects" on and off, the dump read
// for the menu the long press opened (its "Share App" submenu open) and what the group did to it.
#include "tests/support/DumpWalk.h"
#include "tests/support/SceneRun.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

json iconContextMenu(bool menuEffects, bool enabled = true)
{
    TemporaryRoot root;
    root.writeSetting("enabled", "-bool", enabled ? "true" : "false");
    root.writeSetting("menuEffects", "-bool", menuEffects ? "true" : "false");
    return sceneWindow(root, "com.apple.springboard", "iconContextMenu");
}

TEST(IconContextMenuEndToEnd, TheLongPressedIconsMenuIsOnGlassWithTheSwitchOn)
{
    const json window = iconContextMenu(true);
    const std::vector<json> lists = viewsOfClass(window, "_UIContextMenuListView");
    ASSERT_EQ(lists.size(), 1u) << "the long press opened one menu";
    const json& list = lists[0];
    const json& clip = list.at("subviews").at(0);
    EXPECT_EQ(list.at("associated").at("materialClipView"), clip.at("id"));
    EXPECT_EQ(clip.at("layer").at("cornerRadius"), 24.0);
    EXPECT_TRUE(clip.at("layer").at("masksToBounds").get<bool>());
    const json& material = clip.at("subviews").at(0);
    EXPECT_EQ(material.at("class"), "MTMaterialView");
    // Frames are [x, y, width, height].
    EXPECT_EQ(material.at("frame").at(3).get<double>(), clip.at("frame").at(3).get<double>() + 40);
    const json* background = nullptr;
    for (const json& subview : list.at("subviews"))
        background = !background && subview.at("class") == "UIVisualEffectView" ? &subview : background;
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->at("alpha"), 0.0);
    EXPECT_EQ(background->at("frame"), clip.at("frame"));

    const std::vector<json> strips = viewsOfClass(window, "_UIContextMenuSubmenuTitleView");
    ASSERT_EQ(strips.size(), 1u) << "the Share App submenu is open";
    EXPECT_TRUE(strips[0].at("subviews").at(0).at("hidden").get<bool>()) << "its background";
    const std::vector<json> containers = viewsOfClass(window, "_UIContextMenuContainerView");
    ASSERT_EQ(containers.size(), 1u);
    const json& dimming = containers[0].at("subviews").at(0);
    EXPECT_EQ(dimming.at("class"), "UIVisualEffectView");
    EXPECT_EQ(dimming.at("alpha"), 0.0) << "the container's dimming blur";
}

void checkHostsOwnMenu(const json& window)
{
    const std::vector<json> lists = viewsOfClass(window, "_UIContextMenuListView");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_FALSE(lists[0].at("associated").contains("materialClipView"));
    EXPECT_TRUE(viewsOfClass(lists[0], "MTMaterialView").empty());
    for (const json& blur : viewsOfClass(window, "UIVisualEffectView"))
        EXPECT_EQ(blur.at("alpha"), 1.0);
    const std::vector<json> strips = viewsOfClass(window, "_UIContextMenuSubmenuTitleView");
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_FALSE(strips[0].at("subviews").at(0).at("hidden").get<bool>());
}

// "menuEffects" off with the group installed, and the group not installed at all.
TEST(IconContextMenuEndToEnd, TheMenuIsTheHostsOwnWithTheSwitchOrTheGroupOff)
{
    for (const bool enabled : { true, false }) {
        SCOPED_TRACE(enabled ? "menuEffects off" : "enabled off");
        checkHostsOwnMenu(iconContextMenu(!enabled, enabled));
    }
}

} // namespace
