/*
 * Brings the SpringBoard host's classes into being at a single point by calling their class
 * functions and then two group registrations. The returned classes are discarded, as the calls are
 * made for their effect: a function such as SBIconImageViewClass builds and registers its class on
 * first use. After that, the Objective-C runtime can also find the class by name.
 */
#include "hosts/springboard/SpringBoardClasses.h"

#include "hosts/springboard/MenuAndControlCenterClasses.h"
#include "hosts/springboard/SBDockView.h"
#include "hosts/springboard/SBDockViewVisualConfiguration.h"
#include "hosts/springboard/SBFluidSwitcherViewController.h"
#include "hosts/springboard/SBFolderControllerBackgroundView.h"
#include "hosts/springboard/SBFolderIconImageView.h"
#include "hosts/springboard/SBFolderScrollAccessoryView.h"
#include "hosts/springboard/SBHLibraryCategoryIconViewController.h"
#include "hosts/springboard/SBHLibraryCategoryPodBackgroundView.h"
#include "hosts/springboard/SBHLibrarySearchController.h"
#include "hosts/springboard/SBHSearchTextField.h"
#include "hosts/springboard/SBHStackConfigurationApertureView.h"
#include "hosts/springboard/SBHStackConfigurationViewController.h"
#include "hosts/springboard/SBHWidgetContainerView.h"
#include "hosts/springboard/SBHomeScreenMaterialView.h"
#include "hosts/springboard/SBHomeScreenOverlayViewController.h"
#include "hosts/springboard/SBIconImageView.h"
#include "hosts/springboard/SBSearchBackdropView.h"
#include "hosts/springboard/notifications/NotificationClasses.h"

// Calling this again does not rebuild a class such as SBSearchBackdropView, whose function keeps
// its result in a static.
void registerSpringBoardClasses()
{
    SBIconImageViewClass();
    SBFolderIconImageViewClass();
    SBHWidgetContainerViewClass();
    SBFluidSwitcherViewControllerClass();
    SBHStackConfigurationApertureViewClass();
    SBHStackConfigurationViewControllerClass();
    SBHomeScreenMaterialViewClass();
    SBDockViewVisualConfigurationClass();
    SBDockViewClass();
    SBHLibraryCategoryPodBackgroundViewClass();
    // The search controller asks for this class itself when its view loads, so its own
    // registration on the next line does not depend on this one coming first.
    SBHSearchTextFieldClass();
    SBHLibrarySearchControllerClass();
    SBHLibraryCategoryIconViewControllerClass();
    SBHomeScreenOverlayViewControllerClass();
    SBFolderScrollAccessoryViewClass();
    SBFolderControllerBackgroundViewClass();
    SBSearchBackdropViewClass();
    // These two calls cover whole groups of classes, unlike the single-class calls above.
    registerNotificationClasses();
    registerMenuAndControlCenterClasses();
}
