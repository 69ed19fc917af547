/*
 * Writes each line to stderr and keeps a copy, both under one lock so that the kept order matches
 * the printed order.
 */
#include "platform/foundation/SystemLog.h"

#include <cstdio>
#include <mutex>

namespace device {

namespace {
struct Log {
    std::mutex mutex;
    std::vector<std::string> lines;
};
Log& theLog()
{
    static Log log;
    return log;
}
} // namespace

void systemLog(std::string_view line)
{
    Log& log = theLog();
    std::lock_guard lock(log.mutex);
    log.lines.emplace_back(line);
    // The precision bounds the output, since a string_view need not end in NUL.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

const std::vector<std::string>& systemLogLines() { return theLog().lines; }

void clearSystemLogForTesting()
{
    Log& log = theLog();
    std::lock_guard lock(log.mutex);
    log.lines.clear();
}

} // namespace device
