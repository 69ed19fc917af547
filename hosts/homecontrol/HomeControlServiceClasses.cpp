/*
 * Asks for both classes, and the first request for each is what registers it.
 */
#include "hosts/homecontrol/HomeControlServiceClasses.h"

#include "hosts/homecontrol/HUCCSmartContainerView.h"
#include "hosts/homecontrol/HUGridCellBackgroundView.h"

void registerHomeControlServiceClasses()
{
    HUGridCellBackgroundViewClass();
    HUCCSmartContainerViewClass();
}
