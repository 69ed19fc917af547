#pragma once
// The argv an exec call takes, pointing into `arguments` (which must outlive it), null-ended.
#include <string>
#include <vector>

namespace sim {

inline std::vector<char*> argumentVector(std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return argv;
}

} // namespace sim
