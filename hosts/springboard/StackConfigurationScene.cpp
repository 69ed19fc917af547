// The widget stack configuration screen.
#include "hosts/springboard/SBHStackConfigurationViewController.h"
#include "hosts/springboard/SpringBoardSurfaces.h"

id buildStackConfiguration()
{
    // The new message hands over an owned reference; autoreleasing it keeps the builders' promise
    // of an autoreleased root.
    return objc_autorelease(send<id()>(SBHStackConfigurationViewControllerClass(), SEL_("new")));
}
