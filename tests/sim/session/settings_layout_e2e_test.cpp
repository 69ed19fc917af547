// The Settings app on the Lumiqa pane, laid out as the device lays it out, read from the dump in
// window coordinates: the bar below the status bar, the page's labels clear of the bar's row of
// buttons at rest, every label of a row inside its row and whole, the reset alert's message whole.
#include "tests/support/DumpWalk.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Rect {
    double x, y, width, height;
    double bottom() const { return y + height; }
    double right() const { return x + width; }
};

Rect rectOf(const nlohmann::json& array)
{
    return { array.at(0).get<double>(), array.at(1).get<double>(), array.at(2).get<double>(),
        array.at(3).get<double>() };
}

// A view found in a window, with its frame in the window's coordinates.
struct Placed {
    const nlohmann::json* view;
    Rect frame;
};

// Every view of the window, each placed in the window's coordinates: its frame moved by its
// ancestors' frames and their bounds' origins (a scroll view's offset).
void placeAll(const nlohmann::json& view, double x, double y, std::vector<Placed>& out, bool shown = true)
{
    const Rect frame = rectOf(view.at("frame"));
    const Rect bounds = rectOf(view.at("bounds"));
    const bool visible = shown && !view.at("hidden").get<bool>() && view.at("alpha").get<double>() > 0.01;
    if (visible)
        out.push_back({ &view, { x + frame.x, y + frame.y, frame.width, frame.height } });
    for (const nlohmann::json& subview : view.at("subviews"))
        placeAll(subview, x + frame.x - bounds.x, y + frame.y - bounds.y, out, visible);
}

std::vector<Placed> placedViews(const nlohmann::json& report)
{
    std::vector<Placed> all;
    for (const nlohmann::json& window : report.at("windows"))
        placeAll(window, -rectOf(window.at("frame")).x, -rectOf(window.at("frame")).y, all);
    return all;
}

bool isKind(const nlohmann::json& view, const std::string& name) { return view.at("class") == name; }

bool isShownLabel(const Placed& placed)
{
    return placed.view->contains("label") && placed.view->at("text").is_string()
        && !placed.view->at("text").get<std::string>().empty();
}

bool inside(const Rect& inner, const Rect& outer)
{
    constexpr double kSlack = 0.01;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.right() <= outer.right() + kSlack
        && inner.bottom() <= outer.bottom() + kSlack;
}

class SettingsLayout : public ::testing::Test {
protected:
    // Opens the pane, then goes where `steps` say, and answers the dump made at the end.
    nlohmann::json shown(const std::string& steps) const
    {
        const auto script = m_scratch.path() / "script.txt";
        const auto dump = m_scratch.path() / "shown.json";
        std::ofstream(script) << "launch com.apple.springboard\nlaunch com.apple.Preferences prefs:root=Lumiqa\n"
                              << steps << "dump com.apple.Preferences " << dump.string() << "\n";
        const SimProcess run = m_root.sim({ "session", "--script", script.string() });
        EXPECT_EQ(run.exitCode, 0) << run;
        std::ifstream file(dump);
        return nlohmann::json::parse(file);
    }

    // The page's checks: the bar below the status bar, the page's labels clear of its row of
    // buttons, each row's labels inside the row and whole.
    static void checkPage(const nlohmann::json& report)
    {
        const std::vector<Placed> views = placedViews(report);
        const nlohmann::json& window = report.at("windows").at(0);
        const double statusBar = window.at("safeAreaInsets").at(0).get<double>();
        EXPECT_EQ(statusBar, 47);
        const Placed* bar = nullptr;
        const Placed* table = nullptr;
        for (const Placed& placed : views) {
            if (isKind(*placed.view, "UINavigationBar"))
                bar = &placed;
            if (isKind(*placed.view, "UITableView"))
                table = &placed;
        }
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(bar->frame.y, statusBar) << "the bar starts under the status bar";
        EXPECT_GE(bar->frame.height, 44);

        // At rest the page shows the top of its content, all of it below the bar.
        const nlohmann::json& scroll = table->view->at("scroll");
        EXPECT_EQ(scroll.at("adjustedContentInset").at(0).get<double>(), bar->frame.bottom());
        EXPECT_EQ(scroll.at("contentOffset").at(1).get<double>(), -bar->frame.bottom());

        const double buttonsRow = bar->frame.y + 44;
        std::vector<Rect> rows;
        for (const Placed& placed : views) {
            const std::string cls = placed.view->at("class");
            if (placed.view->contains("label") || !cls.ends_with("Cell"))
                continue;
            rows.push_back(placed.frame);
        }
        ASSERT_FALSE(rows.empty());
        size_t inRows = 0;
        for (const Placed& label : views) {
            if (!isShownLabel(label) || !inside(label.frame, table->frame))
                continue;
            const std::string text = label.view->at("text");
            SCOPED_TRACE(text);
            EXPECT_GE(label.frame.y, buttonsRow) << "no label lies under the bar's buttons";
            for (const Rect& row : rows) {
                if (label.frame.y + label.frame.height / 2 < row.y
                    || label.frame.y + label.frame.height / 2 > row.bottom())
                    continue;
                if (label.frame.x < row.x || label.frame.x > row.right())
                    continue;
                ++inRows;
                EXPECT_TRUE(inside(label.frame, row)) << "a row's label lies inside its row";
                EXPECT_LE(label.view->at("label").at("measuredSize").at(1).get<double>(), label.frame.height)
                    << "its text is whole";
            }
        }
        EXPECT_GT(inRows, rows.size()) << "each row has its labels";
    }

    TemporaryRoot m_root;
    ScratchFolder m_scratch { "lumiqa-settings-layout" };
};

TEST_F(SettingsLayout, TheRootAndSectionPagesLieBelowTheBarWithEveryRowsLabelsWhole)
{
    {
        SCOPED_TRACE("root page");
        checkPage(shown(""));
    }
    {
        SCOPED_TRACE("Effects page");
        checkPage(shown("tap com.apple.Preferences Effects\n"));
    }
}

TEST_F(SettingsLayout, TheResetAlertsMessageIsWhole)
{
    const nlohmann::json report = shown("tap com.apple.Preferences \"Reset All Settings\"\n");
    const Placed* panel = nullptr;
    const std::vector<Placed> views = placedViews(report);
    for (const Placed& placed : views) {
        if (isKind(*placed.view, "_UIAlertControllerView"))
            panel = &placed;
    }
    ASSERT_NE(panel, nullptr) << "the alert is shown";
    EXPECT_EQ(panel->frame.width, 270);
    bool message = false;
    for (const Placed& label : views) {
        if (!isShownLabel(label) || !inside(label.frame, panel->frame))
            continue;
        const std::string text = label.view->at("text");
        if (text.find("respring") == std::string::npos)
            continue;
        message = true;
        EXPECT_EQ(label.view->at("label").at("numberOfLines"), 0);
        EXPECT_LE(label.view->at("label").at("measuredSize").at(1).get<double>(), label.frame.height)
            << "every line of the message is shown";
    }
    EXPECT_TRUE(message);
}

} // namespace
