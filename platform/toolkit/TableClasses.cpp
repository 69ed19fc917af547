// Registers the table classes as the platform library loads, so that they can be found by
// name from the first moment.
#include "platform/toolkit/UITableView.h"
#include "platform/toolkit/UITableViewCell.h"

namespace {

[[gnu::constructor]] void registerTableClasses()
{
    UITableViewCellClass();
    UITableViewClass();
}

} // namespace
