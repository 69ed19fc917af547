/*
 * Creates the notification and cover sheet classes up front by calling each accessor for its side
 * effect and dropping the Class it returns.
 */
#include "hosts/springboard/notifications/NotificationClasses.h"

#include "hosts/springboard/notifications/NCNotificationListCellActionButton.h"
#include "hosts/springboard/notifications/NCNotificationListStackDimmingOverlayView.h"
#include "hosts/springboard/notifications/NCNotificationSeamlessContentView.h"
#include "hosts/springboard/notifications/NCNotificationViewControllerView.h"
#include "hosts/springboard/notifications/NCToggleControl.h"
#include "hosts/springboard/notifications/PLPlatterActionButton.h"
#include "hosts/springboard/notifications/PLPlatterView.h"
#include "hosts/springboard/notifications/UICoverSheetButton.h"
#include "hosts/springboard/notifications/WGShortLookStyleButton.h"

// NCNotificationViewControllerView needs the classes of its subviews when an instance is made, not
// when it is registered, so its place after them is no requirement.
void registerNotificationClasses()
{
    NCNotificationListStackDimmingOverlayViewClass();
    PLPlatterViewClass();
    NCNotificationSeamlessContentViewClass();
    NCNotificationViewControllerViewClass();
    NCToggleControlClass();
    PLPlatterActionButtonClass();
    NCNotificationListCellActionButtonClass();
    WGShortLookStyleButtonClass();
    UICoverSheetButtonClass();
}
