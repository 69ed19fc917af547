// Registers the device services' classes as the platform library loads, so that they can be
// found by name from the first moment, as the device's frameworks are.
#include "platform/services/FBSSystemService.h"
#include "platform/services/SBSRelaunchAction.h"
#include "platform/services/UIPasteboard.h"

namespace {

[[gnu::constructor]] void registerServicesClasses()
{
    SBSRelaunchActionClass();
    FBSSystemServiceClass();
    UIPasteboardClass();
}

} // namespace
