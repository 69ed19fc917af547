#pragma once
// What this process's system log holds, asked the way the tests ask it.
#include "platform/foundation/SystemLog.h"

#include <string>
#include <string_view>
#include <vector>

// The lines that contain `fragment`, in the order they were logged.
inline std::vector<std::string> logLinesWith(std::string_view fragment)
{
    std::vector<std::string> found;
    for (const std::string& line : device::systemLogLines()) {
        if (line.find(fragment) != std::string::npos)
            found.push_back(line);
    }
    return found;
}

// Whether any line contains `fragment`.
inline bool logHas(std::string_view fragment) { return !logLinesWith(fragment).empty(); }
