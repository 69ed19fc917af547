// inspect ID TARGET: a view's dump entry with the replacements that set its properties.
#include "tests/support/ScratchFolder.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

constexpr char kSpringBoard[] = "com.apple.springboard";

// Every test gets its own instance, and with it a fresh root and scratch folder. Within one test,
// each inspect() call runs a new session over the same root, so settings written to m_root before
// the first call also hold for the later ones.
class InspectSession : public ::testing::Test {
protected:
    // The entries that `inspect` printed for each target, in order.
    std::vector<nlohmann::json> inspect(const std::vector<std::string>& targets) const
    {
        std::string script = std::string("launch ") + kSpringBoard + "\n";
        for (const std::string& target : targets)
            script += std::string("inspect ") + kSpringBoard + " " + target + "\n";
        const auto file = m_scratch.path() / "script.txt";
        std::ofstream(file) << script;
        const SimProcess run = m_root.sim({ "session", "--script", file.string() });
        // EXPECT, not ASSERT: the fatal macros return without a value, which a function returning
        // a vector can't do. After a failure the test therefore goes on, and callers must check
        // the size before they index.
        EXPECT_EQ(run.exitCode, 0) << run;
        std::vector<nlohmann::json> entries;
        // Each entry is a JSON object from a line "{" to the line "}".
        for (size_t start = run.out.find("\n{\n"); start != std::string::npos; start = run.out.find("\n{\n", start)) {
            // Only an unindented brace on a line of its own matches, so the indented braces of
            // nested objects don't end the entry early.
            const size_t end = run.out.find("\n}\n", start);
            // With start 10 and end 50, the text begins at 11, the "{", and runs 42 characters to
            // the newline at 52, just after the "}". The parser skips that trailing newline.
            entries.push_back(nlohmann::json::parse(run.out.substr(start + 1, end + 2 - start)));
            // The search resumes before the closing brace, not after it: the newline that ends "}"
            // may also be the one that opens the next "\n{\n", and skipping it would lose an entry
            // that follows directly.
            start = end;
        }
        EXPECT_EQ(entries.size(), targets.size()) << run;
        return entries;
    }

    TemporaryRoot m_root;
    ScratchFolder m_scratch { "lumiqa-inspect" };
};

TEST_F(InspectSession, TheDockShowsWhatItsLayoutReplacementSetAndAPointNamesTheDeepestView)
{
    for (const char* key : { "enabled", "iconEffects", "widgetEffects", "dockEffects", "notificationEffects",
             "quickActionEffects", "libraryEffects", "folderEffects", "spotlightEffects", "menuEffects" })
        m_root.writeSetting(key, "-bool", "YES");
    const auto entries = inspect({ "SBDockView-1" });
    ASSERT_EQ(entries.size(), 1u);
    const nlohmann::json& dock = entries[0];
    EXPECT_EQ(dock.at("class"), "SBDockView");
    EXPECT_EQ(dock.at("id"), "SBDockView-1");
    EXPECT_TRUE(dock.at("layer").contains("cornerRadius"));
    // Fatal, because the next line takes element 0.
    ASSERT_FALSE(dock.at("changedBy").empty()) << dock.dump(2);
    // rfind with position 0 can match only at the very start, so 0 means "begins with". Whichever
    // SBDockView method comes first is accepted.
    EXPECT_EQ(dock.at("changedBy").at(0).at("hook").get<std::string>().rfind("-[SBDockView ", 0), 0u) << dock.dump(2);
    // Its replacements do most of their work on the views inside it: the glass overlay they
    // added, and the background material that its layout retunes.
    const auto rowInside = [&](const std::string& hook, const std::string& property) {
        // Hook and property must match in the same change, not in two changes of one view. The
        // first such view is returned as a copy.
        for (const nlohmann::json& inside : dock.at("changedInside")) {
            for (const nlohmann::json& change : inside.at("changedBy")) {
                if (change.at("hook") == hook && change.at("property") == property)
                    return inside;
            }
        }
        // A default-constructed value is null, which callers test before reading a field.
        return nlohmann::json();
    };
    const nlohmann::json overlay = rowInside("-[SBDockView didMoveToWindow]", "layer.cornerRadius");
    ASSERT_FALSE(overlay.is_null()) << dock.at("changedInside").dump(2);
    EXPECT_EQ(overlay.at("id"), dock.at("associated").at("overlayGlassView"));
    // value() gives "" when the key is absent, so a view nobody added fails the comparison instead
    // of throwing.
    EXPECT_EQ(overlay.value("addedBy", ""), "-[SBDockView didMoveToWindow]");
    const nlohmann::json material = rowInside("-[SBDockView layoutSubviews]", "recipe");
    ASSERT_FALSE(material.is_null()) << dock.at("changedInside").dump(2);
    EXPECT_EQ(material.at("class"), "MTMaterialView");
    EXPECT_FALSE(material.contains("addedBy")) << "the host's own background";

    // The centre of the dock's frame names the deepest view shown there, which lies inside it.
    const nlohmann::json& frame = dock.at("frameInWindow");
    // The frame is x, y, width, height: [10, 700, 370, 90] has its centre at 195, 745.
    const double x = frame[0].get<double>() + frame[2].get<double>() / 2;
    const double y = frame[1].get<double>() + frame[3].get<double>() / 2;
    const auto atPoint = inspect({ "@" + std::to_string(x) + "," + std::to_string(y) });
    ASSERT_EQ(atPoint.size(), 1u);
    const nlohmann::json& deepest = atPoint[0].at("frameInWindow");
    // This and the next check bracket x between the left and right edges of the view found.
    EXPECT_LE(deepest[0].get<double>(), x);
    EXPECT_GE(deepest[0].get<double>() + deepest[2].get<double>(), x);
    EXPECT_GE(deepest[2].get<double>(), 0);
}

TEST_F(InspectSession, WithTheTweakOffNothingIsPutDownToIt)
{
    // Written out as NO, so that the test doesn't rest on what a missing key means.
    m_root.writeSetting("enabled", "-bool", "NO");
    const auto entries = inspect({ "SBDockView-1" });
    ASSERT_EQ(entries.size(), 1u);
    // at() throws on a missing key, so an entry lacking either list can't pass as an empty one.
    EXPECT_TRUE(entries[0].at("changedBy").empty()) << entries[0].at("changedBy").dump(2);
    EXPECT_TRUE(entries[0].at("changedInside").empty()) << entries[0].at("changedInside").dump(2);
}

} // namespace
