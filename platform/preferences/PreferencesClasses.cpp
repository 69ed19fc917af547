// Registers the settings-pane framework's classes as the platform library loads, so that a
// pane's bundle finds them by name from the first moment.
#include "platform/preferences/PSControlTableCell.h"
#include "platform/preferences/PSListController.h"
#include "platform/preferences/PSSpecifier.h"
#include "platform/preferences/PSSwitchTableCell.h"
#include "platform/preferences/PSTableCell.h"

namespace {

[[gnu::constructor]] void registerPreferencesClasses()
{
    PSSpecifierClass();
    PSTableCellClass();
    PSControlTableCellClass();
    PSSwitchTableCellClass();
    PSListControllerClass();
}

} // namespace
