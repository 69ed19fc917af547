// The include check of tools/check-includes.sh, run on a small tree of its own.
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// A scratch source tree for one run of the script. Each case makes a new one, so a file written
// for one case cannot change the result of the next.
struct Tree {
    ScratchFolder root { "lumiqa-includes" };

    Tree()
    {
        // These headers exist, so refusing hosts/springboard/SBDockView.h, for example, must come
        // from the rules and not from a missing file.
        for (const char* header : { "platform/runtime/Runtime.h", "platform/runtime/internal/ClassData.h",
                 "tweak/core/HookTable.h", "prefs/pages/Root.h", "hosts/springboard/SBDockView.h" })
            write(header, "");
    }

    void write(const std::string& file, const std::string& text)
    {
        // An ofstream creates no folders, so they come first. The temporary stream closes at the
        // end of its statement, which puts the text on disk before the script runs.
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }

    // Runs the check; answers its exit status and fills `output`.
    int check(std::string& output)
    {
        // popen captures standard output only, so 2>&1 brings the error messages into `output`
        // too.
        const std::string command = std::string("bash '") + LUMIQA_SOURCE_DIR + "/tools/check-includes.sh' '" +
            root.path().string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[512];
        // A line longer than 511 characters arrives in pieces that are joined here. Text is
        // appended, so callers pass an empty string.
        while (pipe && fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        const int status = pipe ? pclose(pipe) : -1;
        // A script ended by a signal gives -1, which matches neither of the expected statuses 0
        // and 1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST(IncludeRules, AllowOwnFilesAndPublicPlatformHeadersOnly)
{
    // The row with "tweak/../hosts" starts with an allowed folder but leaves it again, so a check
    // of the prefix alone would let it through.
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    } cases[] = {
        { "tweak/core/A.cpp", "tweak/core/HookTable.h", true },
        { "tweak/core/A.cpp", "platform/runtime/Runtime.h", true },
        { "prefs/pages/A.cpp", "prefs/pages/Root.h", true },
        { "prefs/pages/A.h", "platform/runtime/Runtime.h", true },
        { "tweak/core/A.cpp", "hosts/springboard/SBDockView.h", false },
        { "tweak/core/A.cpp", "platform/runtime/internal/ClassData.h", false },
        { "tweak/core/A.cpp", "platform/runtime/Missing.h", false },
        { "tweak/core/A.cpp", "prefs/pages/Root.h", false },
        { "prefs/pages/A.cpp", "tweak/core/HookTable.h", false },
        { "tweak/core/A.cpp", "tweak/../hosts/springboard/SBDockView.h", false },
        { "tweak/core/A.cpp", "sim/Scene.h", false },
        { "tweak/core/A.cpp", "tests/support/UniqueNames.h", false },
    };
    for (const Case& c : cases) {
        Tree tree;
        tree.write(c.file, std::string("#include <vector>\n\n  #  include \"") + c.include + "\"\n");
        std::string output;
        const int status = tree.check(output);
        if (c.allowed) {
            EXPECT_EQ(status, 0) << c.file << " including " << c.include << ":\n" << output;
        } else {
            // Exactly 1, so that a shell failure such as 127 for a command not found does not pass
            // as a refusal.
            EXPECT_EQ(status, 1) << c.file << " including " << c.include;
            EXPECT_NE(output.find(std::string(c.file) + ":3: #include \"" + c.include + "\""), std::string::npos)
                << "the message names file, line and include:\n" << output;
        }
    }
}

} // namespace
