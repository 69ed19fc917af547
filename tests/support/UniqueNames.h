#pragma once
// Classes live for the life of the process, so every test builds its classes under names of
// its own.
#include <atomic>
#include <string>

inline std::string uniqueName(const std::string& stem)
{
    static std::atomic<int> counter { 0 };
    return stem + "_" + std::to_string(++counter);
}
