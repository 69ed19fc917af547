// Registers the switch as the platform library loads, so that it can be found by name from the
// first moment.
#include "platform/toolkit/UISwitch.h"

namespace {

[[gnu::constructor]] void registerSwitchClasses() { UISwitchClass(); }

} // namespace
