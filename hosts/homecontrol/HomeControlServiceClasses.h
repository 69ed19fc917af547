#pragma once
// Registers the Home control service's own classes: the views its Home accessory tiles are
// drawn with (HUGridCellBackgroundView, HUCCSmartContainerView). Everything else it shows is
// the platform's. Calling it again does nothing more.
void registerHomeControlServiceClasses();
