// The live page's Inspect mode in a real browser: the pointer over the home screen's dock
// outlines the deepest view there and steps out to the dock, a click selects it, and the panel
// shows the dock in the tree, the rows of the replacements that changed it and the views inside
// it, and the host's own values beside the tweak's; after the next event it shows the device as
// it is then. Skipped when Chromium is not installed.
#include "tests/support/HeadlessBrowser.h"
#include "tests/support/ServedDevice.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

constexpr char kSpringBoard[] = "com.apple.springboard";

const char kImage[] = "document.getElementById('screen-com.apple.springboard')?.querySelector('img')";
const char kHoverBox[] = "document.querySelector('.inspect-box.hover')";
const char kEntry[] = "document.getElementById('inspect-entry')";

// A script expression's text, quoted for another expression.
std::string quoted(const std::string& text) { return nlohmann::json(text).dump(); }

class ServeInspect : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_chromium = HeadlessBrowser::installedChromium();
        if (!m_chromium)
            GTEST_SKIP()
                << "Chromium is not installed (apt-get install chromium): the inspector's browser test is skipped";
        for (const char* key : { "enabled", "iconEffects", "widgetEffects", "dockEffects", "notificationEffects",
                 "quickActionEffects", "libraryEffects", "folderEffects", "spotlightEffects", "menuEffects" })
            m_root.writeSetting(key, "-bool", "YES");
    }

    std::optional<std::string> m_chromium;
    TemporaryRoot m_root;
};

TEST_F(ServeInspect, HoverOutlinesTheDockAndAClickShowsWhatTheTweakChangedThere)
{
    ServedDevice served(m_root.path());
    HeadlessBrowser browser(*m_chromium);
    browser.command("Page.navigate", { { "url", served.address() } });
    ASSERT_TRUE(browser.waitFor(std::string(kImage) + "?.complete && " + kImage + ".naturalWidth > 0"));
    // The dock as the session's inspect gives it, which the page reads as well.
    const nlohmann::json dock
        = nlohmann::json::parse(browser
                                    .evaluate(std::string("fetch('/api/inspect?process=") + kSpringBoard
                                        + "&target=SBDockView-1').then((r) => r.text())")
                                    .get<std::string>());
    ASSERT_EQ(dock.value("class", ""), "SBDockView") << dock.dump(2);
    const std::string overlay = dock.at("associated").at("overlayGlassView");
    nlohmann::json overlayRadius;
    for (const nlohmann::json& inside : dock.at("changedInside")) {
        for (const nlohmann::json& change : inside.at("changedBy")) {
            if (inside.at("id") == overlay && change.at("property") == "layer.cornerRadius")
                overlayRadius = change.at("value");
        }
    }
    ASSERT_FALSE(overlayRadius.is_null()) << dock.dump(2);

    ASSERT_TRUE(browser.evaluate("document.getElementById('inspect').click(), true") == true);
    ASSERT_TRUE(browser.waitFor("document.getElementById('inspect-title').textContent.startsWith('Windows of')"));

    // The pointer inside the dock's glass: the deepest view there, in front of the dock's
    // icons, is the tweak's overlay.
    const nlohmann::json image = browser.evaluate(
        std::string("(() => { const r = ") + kImage + ".getBoundingClientRect(); return [r.left, r.top]; })()");
    const nlohmann::json& frame = dock.at("frameInWindow");
    const double x = image[0].get<double>() + frame[0].get<double>() + 16;
    const double y = image[1].get<double>() + frame[1].get<double>() + frame[3].get<double>() / 2;
    browser.command("Input.dispatchMouseEvent", { { "type", "mouseMoved" }, { "x", x }, { "y", y } });
    ASSERT_TRUE(browser.waitFor("!!" + std::string(kHoverBox) + "?.dataset.id"))
        << "nothing is outlined under the pointer";
    EXPECT_EQ(browser.evaluate(std::string(kHoverBox) + ".dataset.id"), overlay) << "the deepest view comes first";

    // The wheel steps out to the superviews until the dock is outlined, on its frame.
    for (int steps = 0; steps < 8 && browser.evaluate(std::string(kHoverBox) + ".dataset.id") != "SBDockView-1";
         ++steps) {
        browser.command("Input.dispatchMouseEvent",
            { { "type", "mouseWheel" }, { "x", x }, { "y", y }, { "deltaX", 0 }, { "deltaY", -100 } });
    }
    ASSERT_EQ(browser.evaluate(std::string(kHoverBox) + ".dataset.id"), "SBDockView-1");
    const nlohmann::json outlined = browser.evaluate(std::string("(() => { const box = ") + kHoverBox
        + ".getBoundingClientRect(), image = " + kImage
        + ".getBoundingClientRect(); return [box.left - image.left, box.top - image.top, box.width, box.height]; })()");
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(outlined[i].get<double>(), frame[i].get<double>(), 0.5) << outlined << " against " << frame;

    // A click selects it: the panel shows its rows and those of the views inside it.
    for (const char* type : { "mousePressed", "mouseReleased" }) {
        browser.command("Input.dispatchMouseEvent",
            { { "type", type }, { "x", x }, { "y", y }, { "button", "left" }, { "clickCount", 1 } });
    }
    ASSERT_TRUE(
        browser.waitFor(std::string(kEntry) + ".querySelector('h3')?.textContent === 'SBDockView SBDockView-1'"))
        << browser.evaluate(std::string(kEntry) + ".innerText");
    const std::string shown = browser.evaluate(std::string(kEntry) + ".innerText");
    for (const std::string& row : { std::string("-[SBDockView didMoveToWindow] \u2192 addSubview:: null \u2192 UIView"),
             std::string("-[SBDockView didMoveToWindow] \u2192 layer.cornerRadius: 0 \u2192 "),
             std::string("-[SBDockView layoutSubviews] \u2192 recipe: "), overlay + " UIView",
             std::string("added by -[SBDockView didMoveToWindow]") })
        EXPECT_NE(shown.find(row), std::string::npos) << "no \"" << row << "\" in\n" << shown;
    EXPECT_TRUE(
        browser.evaluate("document.querySelector('#inspect-tree .node.selected')?.dataset.id === 'SBDockView-1'"))
        << "the tree does not show the selection";
    EXPECT_TRUE(browser.evaluate("document.querySelector('#inspect-tree .node[data-id=" + quoted(overlay)
        + "] .added')?.textContent === 'added by -[SBDockView didMoveToWindow]'"))
        << "the tree does not mark the overlay as the tweak's";

    // Tweak off beside on: the host's own corner radius of the overlay beside the tweak's.
    ASSERT_TRUE(browser.evaluate("document.getElementById('inspect-off').click(), true") == true);
    const nlohmann::json compared = browser.evaluate("[...document.querySelectorAll('#inspect-compare tr')]"
                                                     ".map((row) => [...row.cells].map((cell) => cell.textContent))");
    EXPECT_NE(std::find(compared.begin(), compared.end(),
                  nlohmann::json { overlay + " \u00b7 layer.cornerRadius", "0", overlayRadius.dump() }),
        compared.end())
        << compared;
    std::ofstream(std::filesystem::path(LUMIQA_BINARY_DIR) / "inspect.png", std::ios::binary)
        << browser.screenshotPng();

    // The next event: the dock's switch off and a respring; the panel shows the dock as it is now.
    ASSERT_TRUE(
        browser.evaluate("(() => { const line = document.getElementById('line');"
                         " line.value = 'defaults write com.dravik.lumiqa dockEffects -bool NO';"
                         " line.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter' })); return true; })()")
        == true);
    ASSERT_TRUE(browser.waitFor("document.querySelector('#settings tr[data-key=dockEffects] td:last-child')"
                                "?.textContent === 'off'"));
    ASSERT_TRUE(browser.evaluate("document.getElementById('respring').click(), true") == true);
    EXPECT_TRUE(browser.waitFor(std::string(kEntry) + ".innerText.includes('nothing the tweak did')", 30))
        << browser.evaluate(std::string(kEntry) + ".innerText");
    EXPECT_EQ(browser.evaluate(std::string(kEntry) + ".querySelector('h3')?.textContent"), "SBDockView SBDockView-1");
}

} // namespace
