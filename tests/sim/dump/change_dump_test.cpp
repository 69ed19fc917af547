// The dump's `changedBy` and `addedBy` from the outside: `lumiqa-sim run --json -` on a fresh
// root, each surface's switch on and then off, and the rows read off the views the surface's
// replacements work on.
#include "tests/support/CaseName.h"
#include "tests/support/DumpWalk.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

struct Surface {
    const char* name;
    const char* key;   // the surface's switch
    const char* scene; // the host's scene that shows it, or "" for the home screen
    const char* owner; // the host class whose replacements set the rows
    const char* view;  // the class of the view below the owner that they set
    const char* hook;  // one replacement of the owner's that sets rows there
    const char* property;
};

std::ostream& operator<<(std::ostream& out, const Surface& surface) { return out << surface.name; }

const Surface kSurfaces[] = {
    { "IconOverlay", "iconEffects", "", "SBIconImageView", "UIView", "-[SBIconImageView didMoveToWindow]",
        "layer.cornerRadius" },
    { "NotificationPlatter", "notificationEffects", "coverSheet", "PLPlatterView", "MTMaterialView",
        "-[PLPlatterView didMoveToWindow]", "recipe" },
};

class SurfaceChanges : public ::testing::TestWithParam<Surface> {
protected:
    json windows(bool switchedOn) const
    {
        const Surface& surface = GetParam();
        TemporaryRoot root;
        root.writeSetting("enabled", "-bool", "YES");
        root.writeSetting(surface.key, "-bool", switchedOn ? "YES" : "NO");
        std::vector<std::string> arguments { "run", "com.apple.springboard", "--json", "-" };
        if (*surface.scene)
            arguments.insert(arguments.end(), { "--scene", surface.scene });
        const SimProcess process = root.sim(arguments);
        EXPECT_EQ(process.exitCode, 0) << process;
        return process.exitCode == 0 ? process.json().at("windows") : json::array();
    }

    // The first view of `owner`'s class, or null.
    static json firstOwner(const json& windows, const std::string& owner)
    {
        json found;
        for (const json& window : windows) {
            forEachView(window, [&](const json& view) {
                if (found.is_null() && view.at("class") == owner)
                    found = view;
            });
        }
        return found;
    }
};

TEST_P(SurfaceChanges, TheSurfacesReplacementsSetRowsOnItsViewsWithTheHostsValueBefore)
{
    const Surface& surface = GetParam();
    const json owner = firstOwner(windows(true), surface.owner);
    ASSERT_FALSE(owner.is_null()) << "no " << surface.owner << " on the screen";
    json row;
    std::string changed;
    for (const json& subview : owner.at("subviews")) {
        for (const json& change : subview.value("changedBy", json::array())) {
            if (subview.at("class") == surface.view && change.at("property") == surface.property && row.is_null()) {
                row = change;
                changed = subview.at("id");
            }
        }
    }
    ASSERT_FALSE(row.is_null()) << "no " << surface.property << " row below " << owner.at("id") << owner.dump(2);
    EXPECT_EQ(row.at("hook"), surface.hook);
    EXPECT_TRUE(row.contains("before") && row.contains("value"));
    EXPECT_NE(row.at("before"), row.at("value"))
        << changed << ": the row shows the host's own value beside the tweak's";
}

TEST_P(SurfaceChanges, WithTheSwitchOffNothingIsPutDownToTheSurfacesReplacements)
{
    const Surface& surface = GetParam();
    const std::string prefix = std::string("-[") + surface.owner + " ";
    for (const json& window : windows(false)) {
        forEachView(window, [&](const json& view) {
            EXPECT_FALSE(view.value("addedBy", std::string()).starts_with(prefix)) << view.at("id");
            for (const json& change : view.value("changedBy", json::array()))
                EXPECT_FALSE(change.at("hook").get<std::string>().starts_with(prefix)) << view.at("id") << change;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, SurfaceChanges, ::testing::ValuesIn(kSurfaces), CaseName());

// The icon's glass overlay is the tweak's own view: it says which replacement added it.
TEST(ChangeDumpOfAddedViews, TheIconsOverlayNamesTheReplacementThatAddedIt)
{
    TemporaryRoot root;
    root.writeSetting("enabled", "-bool", "YES");
    root.writeSetting("iconEffects", "-bool", "YES");
    const SimProcess process = root.sim({ "run", "com.apple.springboard", "--json", "-" });
    ASSERT_EQ(process.exitCode, 0) << process;
    const json report = process.json();
    bool checked = false;
    for (const json& window : report.at("windows")) {
        forEachView(window, [&](const json& icon) {
            if (checked || icon.at("class") != "SBIconImageView")
                return;
            checked = true;
            const std::string overlay = icon.at("associated").value("overlayGlassView", std::string());
            ASSERT_FALSE(overlay.empty()) << icon.dump(2);
            for (const json& subview : icon.at("subviews")) {
                const bool isOverlay = subview.at("id") == overlay;
                EXPECT_EQ(
                    subview.value("addedBy", std::string()), isOverlay ? "-[SBIconImageView didMoveToWindow]" : "")
                    << subview.at("id") << ": only the overlay is the tweak's";
            }
        });
    }
    EXPECT_TRUE(checked) << "no icon on the home screen";
}

} // namespace
