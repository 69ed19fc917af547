// Registers the menu classes (elements, configurations, the context-menu interaction and the
// presented menu's private views) as the platform library loads, so that they can be found by
// name from the first moment, and gives every view its interaction messages.
#include "platform/toolkit/UIAction.h"
#include "platform/toolkit/UIContextMenuCell.h"
#include "platform/toolkit/UIContextMenuConfiguration.h"
#include "platform/toolkit/UIContextMenuContainerView.h"
#include "platform/toolkit/UIContextMenuGestureRecognizer.h"
#include "platform/toolkit/UIContextMenuHeaderView.h"
#include "platform/toolkit/UIContextMenuInteraction.h"
#include "platform/toolkit/UIContextMenuListView.h"
#include "platform/toolkit/UIContextMenuScrollGestureRecognizer.h"
#include "platform/toolkit/UIContextMenuSubmenuTitleView.h"
#include "platform/toolkit/UIContextMenuTitleView.h"
#include "platform/toolkit/UIMenu.h"
#include "platform/toolkit/UIMenuElement.h"
#include "platform/toolkit/ViewInteractions.h"

namespace {

[[gnu::constructor]] void registerMenuClasses()
{
    device::installViewInteractions();
    UIMenuElementClass();
    UIMenuClass();
    UIActionClass();
    UIContextMenuConfigurationClass();
    UIContextMenuGestureRecognizerClass();
    UIContextMenuScrollGestureRecognizerClass();
    UIContextMenuInteractionClass();
    UIContextMenuTitleViewClass();
    UIContextMenuSubmenuTitleViewClass();
    UIContextMenuHeaderViewClass();
    UIContextMenuCellClass();
    UIContextMenuListViewClass();
    UIContextMenuContainerViewClass();
}

} // namespace
