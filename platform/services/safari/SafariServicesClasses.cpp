// Registers the framework's class as its executable loads, so that the loading process finds
// SFSafariViewController by name from then on.
#include "platform/services/safari/SFSafariViewController.h"

namespace {

[[gnu::constructor]] void registerSafariServicesClasses() { SFSafariViewControllerClass(); }

} // namespace
