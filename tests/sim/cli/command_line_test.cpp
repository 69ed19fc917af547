// The simulator's command line: after "--" nothing is an option, and a root is one spelling of
// its folder.
#include "sim/cli/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, AfterTheSeparatorEveryArgumentIsAWord)
{
    const sim::CommandLine line({ "host", "--root", "/r", "--", "--url", "--root", "x" }, { "--root", "--url" });
    EXPECT_EQ(line.words(), (std::vector<std::string> { "host", "--url", "--root", "x" }));
    EXPECT_EQ(line.option("--root"), "/r");
    EXPECT_EQ(line.option("--url"), std::nullopt);
}

TEST(CommandLine, ARootWithATrailingSlashIsTheSameFolder)
{
    for (const char* given : { "/tmp/device/", "/tmp/device//", "/tmp/./device", "/tmp/device" })
        EXPECT_EQ(sim::CommandLine({ "serve", "--root", given }, { "--root" }).root(), "/tmp/device") << given;
}

} // namespace
