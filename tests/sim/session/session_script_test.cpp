// The session script language on its own: words written by the script writer read back as the
// same words whatever they hold, and a command is refused before it runs when it names a
// process by anything but a bundle identifier or waits without bound.
#include "sim/session/BundleIdentifier.h"
#include "sim/session/ScriptQuoting.h"
#include "sim/session/SessionCommands.h"
#include "sim/session/SessionScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sim::parseScript;
using sim::ScriptError;
using sim::scriptLine;

TEST(ScriptQuoting, EveryWordReadsBackAsWritten)
{
    constexpr char kControls[] = "nul\0 and \x01\x1f\x7f bell\a tab\t";
    const std::vector<std::vector<std::string>> commands {
        { "notify", "post", "x\nlaunch\rcom.lumiqa.injected" },
        { "type", "com.x", "" },
        { "type", "com.x", "say \"hi\" \\ back\\slash" },
        { "type", "com.x", "#not a comment" },
        { "type", "com.x", std::string(kControls, sizeof kControls - 1) },
        { "type", "com.x", "ünïcödé ✓ a#b" },
        { "type", "com.x", "ends with backslash\\" },
    };
    for (const auto& words : commands) {
        const std::string line = scriptLine(words);
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find_first_of("\n\r"), std::string::npos);
        const auto read = parseScript(line + "\n");
        ASSERT_EQ(read.size(), 1U);
        EXPECT_EQ(read[0].words, words);
    }
    // Plain words stay as a person writes them.
    EXPECT_EQ(scriptLine({ "tap", "com.apple.Preferences", "@10,20" }), "tap com.apple.Preferences @10,20");
}

TEST(ScriptQuoting, EscapesInsideQuotesAndBackslashesOutside)
{
    EXPECT_EQ(sim::scriptWords(R"(type com.x "a\nb\tc\x41\q" C:\plain)", 1),
        (std::vector<std::string> { "type", "com.x", "a\nb\tcA\\q", "C:\\plain" }));
}

TEST(BundleIdentifier, OnlyPlainReverseDnsNames)
{
    for (const char* good : { "com.apple.springboard", "com.lumiqa.sessiontest", "a", "com.x-y.Z9" })
        EXPECT_EQ(sim::bundleIdentifierProblem(good), std::nullopt) << good;
    const std::string tooLong(sim::kMaxBundleIdentifierLength + 1, 'a');
    for (const std::string& bad :
        { std::string(""), std::string("../../OUTSIDE/victim"), std::string("/tmp/victim"), std::string("com/x"),
            std::string(".."), std::string("com..x"), std::string(".com"), std::string("com."), std::string("--url"),
            std::string("-x"), std::string("com x"), std::string("com\nx"), std::string("cöm"), tooLong })
        EXPECT_NE(sim::bundleIdentifierProblem(bad), std::nullopt) << bad;
}

struct Refused {
    const char* script;
    const char* says;
};

TEST(SessionScript, RefusesWhatCouldReachOutsideTheSessionOrNeverEnd)
{
    const Refused cases[] = {
        { "launch ../../OUTSIDE/victim", "not a bundle identifier" },
        { "launch /tmp/victim", "not a bundle identifier" },
        { "launch --url prefs:root=Lumiqa", "starts with '-'" },
        { "tap --json x", "starts with '-'" },
        { "dump ../x -", "not a bundle identifier" },
        { "wait 1e308", "wait needs a number of seconds (0 to 86400)" },
        { "wait 86401", "wait needs a number of seconds" },
        { "wait 1e-400", "wait needs a number of seconds" },
        { "type com.x \"\xff\"", "not UTF-8" },
        { "defaults write com.x key \"a\\x00b\"", "no NUL" },
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            parseScript(c.script);
            ADD_FAILURE() << "was read";
        } catch (const ScriptError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

TEST(SessionScript, AnErrorQuotesOnlyAShortPrintableExcerpt)
{
    try {
        parseScript("fly" + std::string(100000, 'y') + "\n");
        FAIL() << "was read";
    } catch (const ScriptError& error) {
        EXPECT_LT(std::string(error.what()).size(), 120U) << error.what();
    }
}

TEST(SessionCommands, EachFormsExampleReadsAsThatFormAndHelpShowsIt)
{
    const std::string help = sim::sessionHelp();
    for (const sim::SessionCommandForm& form : sim::sessionCommandForms()) {
        SCOPED_TRACE(form.example);
        const auto read = parseScript(std::string(form.example) + "\n");
        ASSERT_EQ(read.size(), 1U);
        EXPECT_EQ(read[0].verb(), form.verb);
        const size_t words = read[0].words.size() - 1;
        EXPECT_TRUE(words >= form.least && words <= form.most) << words << " words";
        EXPECT_NE(help.find(std::string("e.g. ") + form.example + "\n"), std::string::npos);
    }
    EXPECT_NE(sim::sessionHelp("expect").find("TARGET PROPERTY VALUE"), std::string::npos);
    EXPECT_EQ(sim::sessionHelp("tap").find("launch"), std::string::npos) << "one command's forms only";
}

} // namespace
