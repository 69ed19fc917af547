#pragma once
// The system log. Each line goes to stderr as it is written and is kept, in order, for the
// simulator's report of the process.
#include <string>
#include <string_view>
#include <vector>

namespace device {

void systemLog(std::string_view line);

// Every line written so far in this process, oldest first.
const std::vector<std::string>& systemLogLines();

// Forgets the kept lines; stderr output is unaffected.
void clearSystemLogForTesting();

} // namespace device
