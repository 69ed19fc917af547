// The include check of tools/check-includes.py, run on a small tree of its own.
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch source tree with a few empty headers, on which the real script is run. The tests add
// the .cpp files whose includes are to be judged.
struct Tree {
    ScratchFolder folder { "lumiqa-includes" };
    // Bound to a member, so `folder` has to stay declared above it: members are initialised in the
    // order of their declaration.
    const fs::path& root = folder.path();

    Tree()
    {
        // An include passes only if its target exists, so each header that an allowed case names
        // has to be listed here. They are empty, so they bring no includes of their own into the
        // result. platform/runtime/Missing.h is left out on purpose, for the case that expects a
        // missing file to be reported.
        for (const char* header : { "platform/runtime/Runtime.h", "platform/runtime/internal/ClassData.h",
                 "platform/foundation/NSString.h", "platform/toolkit/UIView.h",
                 "platform/toolkit/internal/ViewObject.h", "platform/materials/MTMaterialView.h",
                 "platform/substrate/Substrate.h", "platform/services/Services.h", "tweak/core/HookTable.h",
                 "tweak/effects/GlassRim.h", "tweak/surfaces/home/Dock.h", "tweak/surfaces/chrome/Bars.h",
                 "tweak/groups/HookGroups.h", "hosts/common/HostViews.h", "hosts/spotlight/SearchView.h",
                 "sim/tree/ObjectReads.h", "sim/dump/TreeDump.h", "sim/render/Renderer.h", "prefs/pages/Root.h",
                 "hosts/springboard/SBDockView.h", "sim/Scene.h", "tests/support/Names.h" })
            write(header, "");
    }
    void write(const std::string& file, const std::string& text)
    {
        // An ofstream does not create folders, so the parents come first. Writing the same file
        // again replaces its text, which is why the table test gathers all lines of a file before
        // writing it.
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }

    // Runs the check; answers its exit status and fills `output`.
    int check(std::string& output)
    {
        // The quotes keep paths with spaces in one piece for the shell, and 2>&1 puts the script's
        // error output, such as a Python traceback, into the same text that failures print.
        const std::string command = std::string("'") + LUMIQA_PYTHON + "' '" + LUMIQA_SOURCE_DIR
            + "/tools/check-includes.py' '" + root.string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[512];
        // Appends to what `output` already holds, so a caller that reuses the string clears it
        // first. A line longer than the buffer arrives in pieces and is joined again here.
        while (pipe && fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        // pclose waits for the script and returns its wait status. If the pipe could not be
        // opened, the status is -1, which does not count as a normal exit, so the function answers
        // -1 and matches neither 0 nor 1.
        const int status = pipe ? pclose(pipe) : -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// Runs the script twice over one table. The first run has only the allowed includes and must exit
// with 0; the second has them all and must exit with 1, naming each forbidden include and none of
// the allowed ones.
TEST(IncludeRules, EachFolderIncludesOnlyWhatItsRowAllows)
{
    // One row: a file in the folder under test, what it includes, and whether the rules let it
    // through.
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    } cases[] = {
        // the platform's layers, each on those below it; internal/ only inside its own layer
        { "platform/runtime/A.cpp", "platform/runtime/internal/ClassData.h", true },
        { "platform/runtime/A.cpp", "platform/foundation/NSString.h", false },
        { "platform/foundation/A.cpp", "platform/runtime/Runtime.h", true },
        { "platform/foundation/A.cpp", "platform/runtime/internal/ClassData.h", false },
        { "platform/foundation/A.cpp", "platform/toolkit/UIView.h", false },
        { "platform/toolkit/internal/A.cpp", "platform/toolkit/internal/ViewObject.h", true },
        { "platform/toolkit/A.cpp", "platform/foundation/NSString.h", true },
        { "platform/toolkit/A.cpp", "platform/materials/MTMaterialView.h", false },
        { "platform/toolkit/A.cpp", "platform/substrate/Substrate.h", false },
        { "platform/materials/A.cpp", "platform/toolkit/UIView.h", true },
        { "platform/materials/A.cpp", "platform/toolkit/internal/ViewObject.h", false },
        { "platform/substrate/A.cpp", "platform/foundation/NSString.h", true },
        { "platform/substrate/A.cpp", "platform/toolkit/UIView.h", false },
        { "platform/services/safari/A.cpp", "platform/toolkit/UIView.h", true },
        { "platform/services/A.cpp", "platform/toolkit/internal/ViewObject.h", false },
        { "platform/services/A.cpp", "platform/materials/MTMaterialView.h", false },
        { "platform/toolkit/A.cpp", "platform/services/Services.h", false },
        // hosts on the public platform only
        { "hosts/springboard/A.cpp", "hosts/springboard/SBDockView.h", true },
        { "hosts/springboard/A.cpp", "platform/materials/MTMaterialView.h", true },
        { "hosts/springboard/A.cpp", "platform/toolkit/internal/ViewObject.h", false },
        { "hosts/springboard/A.cpp", "tweak/core/HookTable.h", false },
        // the two deliverables: themselves and the public platform, never each other
        { "tweak/core/A.cpp", "tweak/core/HookTable.h", true },
        { "tweak/core/A.cpp", "platform/runtime/Runtime.h", true },
        { "prefs/pages/A.h", "prefs/pages/Root.h", true },
        { "tweak/core/A.cpp", "hosts/springboard/SBDockView.h", false },
        { "tweak/core/A.cpp", "platform/runtime/internal/ClassData.h", false },
        { "tweak/core/A.cpp", "prefs/pages/Root.h", false },
        { "prefs/pages/A.cpp", "tweak/core/HookTable.h", false },
        { "tweak/core/A.cpp", "tests/support/Names.h", false },
        // inside the tweak: core <- effects <- surfaces, each family on its own <- groups
        { "tweak/effects/A.cpp", "tweak/core/HookTable.h", true },
        { "tweak/core/A.cpp", "tweak/effects/GlassRim.h", false },
        { "tweak/surfaces/home/A.cpp", "tweak/effects/GlassRim.h", true },
        { "tweak/surfaces/home/A.cpp", "tweak/surfaces/chrome/Bars.h", false },
        { "tweak/effects/A.cpp", "tweak/surfaces/home/Dock.h", false },
        { "tweak/surfaces/home/A.cpp", "tweak/groups/HookGroups.h", false },
        { "tweak/groups/A.cpp", "tweak/surfaces/home/Dock.h", true },
        // each host on the common parts, not on another host unless it shows that host's views
        { "hosts/springboard/A.cpp", "hosts/common/HostViews.h", true },
        { "hosts/springboard/A.cpp", "hosts/spotlight/SearchView.h", false },
        { "hosts/spotlight/A.cpp", "hosts/springboard/SBDockView.h", true },
        { "hosts/common/A.cpp", "hosts/springboard/SBDockView.h", false },
        // the simulator sees everything but internals; nothing but it and the tests sees it
        { "sim/cli/A.cpp", "sim/Scene.h", true },
        { "sim/dump/A.cpp", "sim/tree/ObjectReads.h", true },
        { "sim/render/A.cpp", "sim/tree/ObjectReads.h", true },
        { "sim/render/A.cpp", "sim/dump/TreeDump.h", false },
        { "sim/dump/A.cpp", "sim/render/Renderer.h", false },
        { "sim/tree/A.cpp", "sim/dump/TreeDump.h", false },
        { "sim/cli/A.cpp", "hosts/springboard/SBDockView.h", true },
        { "sim/cli/A.cpp", "platform/runtime/internal/ClassData.h", false },
        { "hosts/springboard/A.cpp", "sim/Scene.h", false },
        { "platform/toolkit/A.cpp", "sim/Scene.h", false },
        // the tests may include anything of the tree
        { "tests/platform/toolkit/A.cpp", "platform/toolkit/internal/ViewObject.h", true },
        { "tests/platform/toolkit/A.cpp", "sim/Scene.h", true },
        // paths from the root, of files that exist, in folders a row covers
        { "tweak/core/A.cpp", "platform/runtime/Missing.h", false },
        { "tweak/core/A.cpp", "tweak/../hosts/springboard/SBDockView.h", false },
        { "tweak/core/A.cpp", "HookTable.h", false },
        { "platform/elsewhere/A.cpp", "platform/runtime/Runtime.h", false },
    };
    // Every case's include goes into its file on a line of its own, so one run answers for all.
    enum class Cases { AllowedOnly, All };
    // Each call makes its own Tree, so the second run sees nothing the first one wrote. The tree
    // goes when the lambda returns; what remains is the exit status, the expected lines and the
    // text in `output`.
    const auto run = [&cases](Cases which, std::string& output) {
        Tree tree;
        // Keyed by path because many rows share a file: their includes become successive lines of
        // one text.
        std::map<std::string, std::string> files;
        std::vector<std::string> expected;
        for (const Case& c : cases) {
            if (!c.allowed && which == Cases::AllowedOnly)
                continue;
            std::string& text = files[c.file];
            // Spaces before and after the hash are legal to the preprocessor, so the script has to
            // recognise this form too, while its report is expected to spell it "#include".
            text += std::string("  #  include \"") + c.include + "\"\n";
            const auto line = std::count(text.begin(), text.end(), '\n');
            // Ends at the colon before the reason, so the script can reword its reasons without
            // breaking this test.
            expected.push_back(std::string(c.file) + ":" + std::to_string(line) + ": #include \"" + c.include + "\": ");
        }
        for (const auto& [file, text] : files)
            tree.write(file, text);
        return std::pair(tree.check(output), expected);
    };

    std::string output;
    // The message is streamed after run() has returned, so a failure shows the complete output of
    // that run.
    EXPECT_EQ(run(Cases::AllowedOnly, output).first, 0) << "the allowed includes alone pass:\n" << output;

    output.clear();
    // With Cases::All no row is skipped, so lines[i] belongs to cases[i]. The list from an
    // AllowedOnly run is shorter and could not be matched by index.
    const auto [status, lines] = run(Cases::All, output);
    EXPECT_EQ(status, 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const bool reported = output.find(lines[i]) != std::string::npos;
        // Compares both ways: a forbidden include that goes unreported fails, and so does an
        // allowed one that is reported.
        EXPECT_EQ(reported, !cases[i].allowed)
            << (reported ? "reported though allowed: " : "not reported: ") << lines[i] << "\nthe check said:\n"
            << output;
    }
}

TEST(IncludeRules, AngleIncludesOfTheTreeAreCheckedAndOthersLeftAlone)
{
    Tree tree;
    // The first two lines name headers from outside the tree. The third uses angle brackets for a
    // header of the tree, and an internal one, so the bracket style must not let it escape the
    // rules.
    tree.write("hosts/A.cpp",
        "#include <vector>\n#include <gtest/gtest.h>\n#include <platform/toolkit/internal/ViewObject.h>\n");
    std::string output;
    EXPECT_EQ(tree.check(output), 1);
    // Expects the report to keep the angle brackets as written and to give the right line, 3.
    EXPECT_NE(output.find("hosts/A.cpp:3: #include <platform/toolkit/internal/ViewObject.h>: "), std::string::npos)
        << output;
    EXPECT_EQ(output.find("hosts/A.cpp:1"), std::string::npos) << output;
    EXPECT_EQ(output.find("hosts/A.cpp:2"), std::string::npos) << output;
}

} // namespace
