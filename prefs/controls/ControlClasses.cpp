// Registers the pane's switch and setting cells as the bundle loads, so that the pages and the
// framework (which makes each row's cell from its specifier's cell class) find them by name.
#include "prefs/controls/LMQColorCell.h"
#include "prefs/controls/LMQStepperCell.h"
#include "prefs/controls/LMQSwitch.h"
#include "prefs/controls/LMQSwitchCell.h"
#include "prefs/controls/LMQTableCell.h"

namespace {

[[gnu::constructor]] void registerControlClasses()
{
    LMQSwitchClass();
    LMQSwitchCellClass();
    LMQTableCellClass();
    LMQStepperCellClass();
    LMQColorCellClass();
}

} // namespace
