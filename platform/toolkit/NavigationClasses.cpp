// Registers the navigation classes (controller, bar and its private views, items) as the
// platform library loads, so that they can be found by name from the first moment.
#include "platform/toolkit/UINavigationBar.h"
#include "platform/toolkit/UINavigationController.h"
#include "platform/toolkit/UINavigationItem.h"

namespace {

[[gnu::constructor]] void registerNavigationClasses()
{
    UINavigationItemClass();
    UIBarButtonItemClass();
    UINavigationBarClass();
    UIBarBackgroundClass();
    UINavigationBarContentViewClass();
    UIButtonBarButtonClass();
    UINavigationControllerClass();
}

} // namespace
