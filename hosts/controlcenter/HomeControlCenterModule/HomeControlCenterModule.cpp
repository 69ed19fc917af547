// The executable of HomeControlCenterModule.bundle, opened when the bundle loads: it registers
// the Home tiles' classes, from the same sources as the Home control service's own. A process
// that already has them (the Home control service registers its own before any bundle loads)
// keeps its own, and the line in the log says so.
#include "hosts/homecontrol/HUCCSmartContainerView.h"
#include "hosts/homecontrol/HUGridCellBackgroundView.h"

#include "hosts/common/HostViews.h"

[[gnu::constructor]] static void registerHomeModuleClasses()
{
    host::registerUnlessPresent("HomeControlCenterModule", "HUGridCellBackgroundView", HUGridCellBackgroundViewClass);
    host::registerUnlessPresent("HomeControlCenterModule", "HUCCSmartContainerView", HUCCSmartContainerViewClass);
}
