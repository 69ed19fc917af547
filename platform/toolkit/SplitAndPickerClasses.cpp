// Registers the split-view container and the colour picker as the platform library loads, so
// that they can be found by name from the first moment.
#include "platform/toolkit/UIColorPickerViewController.h"
#include "platform/toolkit/UISplitViewController.h"

namespace {

[[gnu::constructor]] void registerSplitAndPickerClasses()
{
    UISplitViewControllerClass();
    UIColorPickerViewControllerClass();
}

} // namespace
