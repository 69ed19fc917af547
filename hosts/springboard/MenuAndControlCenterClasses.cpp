/*
 * Calls the class function of each context-menu and Control Center class in turn, so that all of
 * them are registered with the runtime by the time the one public function returns.
 */
#include "hosts/springboard/MenuAndControlCenterClasses.h"

#include "hosts/springboard/controlcenter/CCUIContentModuleContentContainerView.h"
#include "hosts/springboard/controlcenter/CCUIContinuousSliderView.h"
#include "hosts/springboard/controlcenter/CCUIModularControlCenterOverlayViewController.h"
#include "hosts/springboard/controlcenter/CCUIRoundButton.h"
#include "hosts/springboard/controlcenter/MRUContinuousSliderView.h"
#include "hosts/springboard/controlcenter/MRUControlCenterButton.h"
#include "hosts/springboard/controlcenter/MRUControlCenterView.h"
#include "hosts/springboard/controlcenter/MediaControlsExpandableButton.h"
#include "hosts/springboard/controlcenter/MediaControlsVolumeSliderView.h"
#include "hosts/springboard/menus/SBIconView.h"

void registerMenuAndControlCenterClasses()
{
    // The returned classes are dropped because registration is what matters here: objc_getClass
    // finds a class by name only after it has been registered.
    SBIconViewClass();
    CCUIModularControlCenterOverlayViewControllerClass();
    CCUIContentModuleContentContainerViewClass();
    CCUIRoundButtonClass();
    CCUIContinuousSliderViewClass();
    MRUControlCenterViewClass();
    MRUContinuousSliderViewClass();
    MRUControlCenterButtonClass();
    MediaControlsVolumeSliderViewClass();
    MediaControlsExpandableButtonClass();
}
