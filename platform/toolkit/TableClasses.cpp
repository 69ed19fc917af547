// Registers the table classes as the platform library loads, so that they can be found by
// name from the first moment.
#include "platform/toolkit/UIContextualAction.h"
#include "platform/toolkit/UIScrollView.h"
#include "platform/toolkit/UISwipeActionButton.h"
#include "platform/toolkit/UISwipeActionsConfiguration.h"
#include "platform/toolkit/UITableView.h"
#include "platform/toolkit/UITableViewCell.h"

namespace {

[[gnu::constructor]] void registerTableClasses()
{
    UIScrollViewClass();
    UITableViewCellClass();
    UITableViewClass();
    UIContextualActionClass();
    UISwipeActionsConfigurationClass();
    UISwipeActionButtonClass();
}

} // namespace
