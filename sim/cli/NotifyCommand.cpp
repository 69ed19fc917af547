/*
 * Posts one Darwin notification by name under the chosen device root. The words, the length of the
 * name and the root directory are checked in that order, and the root is set before the
 * notification center is asked for, so a refused command posts nothing.
 */
#include "sim/cli/CommandLine.h"

#include "platform/foundation/CFNotificationCenter.h"
#include "platform/foundation/DarwinNotify.h"
#include "platform/foundation/DeviceRoot.h"

namespace sim {

int runNotifyCommand(const CommandLine& line)
{
    const auto& words = line.words();
    if (words.size() != 3 || words[1] != "post")
        throw UsageError("notify takes: post NAME");
    if (words[2].empty() || words[2].size() > device::DarwinNotifyCenter::kMaxNameLength)
        throw UsageError("not a notification name");
    const auto root = line.root();
    if (!std::filesystem::is_directory(root))
        throw std::runtime_error("no device root at " + root.string());
    device::setRoot(root);
    AutoreleasePool pool;
    CFNotificationCenterPostNotification(
        CFNotificationCenterGetDarwinNotifyCenter(), NSStr(words[2]), nullptr, nullptr, true);
    return 0;
}

} // namespace sim
