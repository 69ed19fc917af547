#pragma once
// One scene of a host, shown alone by `lumiqa-sim run ID --scene NAME --json -` on a device root.
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

// The scene's one window from the run's report; a failed run or any other window count fails
// the test (an empty object then).
inline nlohmann::json sceneWindow(
    const TemporaryRoot& root, const std::string& bundleIdentifier, const std::string& scene)
{
    const SimProcess process = root.sim({ "run", bundleIdentifier, "--scene", scene, "--json", "-" });
    if (process.exitCode != 0) {
        ADD_FAILURE() << process;
        return nlohmann::json::object();
    }
    const nlohmann::json windows = process.json().at("windows");
    EXPECT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows.at(0).at("layer").at("name"), scene);
    return windows.at(0);
}
