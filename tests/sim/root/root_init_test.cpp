// A device root staged by `lumiqa-sim root init`: the tweak's filter, which processes it
// selects, and staging never overwriting a folder that holds something.
#include "tests/support/TemporaryRoot.h"

#include "platform/foundation/PropertyList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

// Checks a staged root from both sides: the property list on disk is read and its bundle
// identifiers compared as a set, then a host outside that list is run to see that the tweak stays
// unloaded. Staging onto an occupied folder is tried as a separate process, and the folder is
// examined afterwards. The set drops order and duplicates, so the array's size has to be checked
// besides it.
std::set<std::string> stringsIn(plist_t array)
{
    std::set<std::string> strings;
    for (uint32_t i = 0; i < plist_array_get_size(array); ++i) {
        plist_t item = plist_array_get_item(array, i);
        EXPECT_EQ(plist_get_node_type(item), PLIST_STRING);
        char* text = nullptr;
        plist_get_string_val(item, &text);
        if (text)
            strings.insert(text);
        free(text);
    }
    return strings;
}

TEST(StagedRoot, FilterSelectsExactlyTheFourRoutedHosts)
{
    TemporaryRoot root;
    std::string error;
    const auto filter
        = device::readPropertyListFile(root.hostPath("/Library/MobileSubstrate/DynamicLibraries/Lumiqa.plist"), &error);
    ASSERT_TRUE(filter) << error;
    // Both lookups return nodes that belong to the filter, so they are not freed here and must not
    // outlive it.
    plist_t bundles = plist_dict_get_item(plist_dict_get_item(filter.get(), "Filter"), "Bundles");
    ASSERT_EQ(plist_get_node_type(bundles), PLIST_ARRAY);
    EXPECT_EQ(plist_array_get_size(bundles), 4u) << "each identifier once";
    EXPECT_EQ(stringsIn(bundles),
        (std::set<std::string> { "com.apple.springboard", "com.apple.Home.HomeControlService", "com.apple.Preferences",
            "com.apple.Spotlight" }));

    // And so the loader leaves the tweak out of any other process.
    const nlohmann::json other = root.runHost("com.example.other");
    // The tweak is still listed for the other host, with its loaded flag false; the size is
    // asserted first because the next line indexes the list.
    ASSERT_EQ(other.at("tweaks").size(), 1u);
    EXPECT_FALSE(other.at("tweaks")[0].at("loaded").get<bool>());
    EXPECT_TRUE(other.at("log").empty()) << other.dump(2);
}

TEST(StagedRoot, InitRefusesAFolderThatHoldsSomething)
{
    TemporaryRoot scratch; // a folder that is removed afterwards, whatever happens
    const auto target = scratch.path() / "occupied";
    std::filesystem::create_directory(target);
    // The temporary stream closes at the end of this statement, so the file is on disk before init
    // starts.
    std::ofstream(target / "keep.txt") << "mine";

    const SimProcess init = SimProcess::run({ "root", "init", target.string() });
    EXPECT_NE(init.exitCode, 0) << init;
    EXPECT_NE(init.err.find("already exists"), std::string::npos) << init;

    std::ifstream kept(target / "keep.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "mine");
    // A single entry means that init added nothing beside the kept file before it refused.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target), {}), 1);
}

} // namespace
