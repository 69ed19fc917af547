/*
 * Assembles a whole Control Center screen from fixed frames in two columns and three rows. The
 * overlay controller comes first, as its view carries all the tiles; the built-in modules follow,
 * then the bundles are loaded, and only then are the Focus and Home classes looked up by name. A
 * simulated drag on the volume slider comes last, and the caller receives the autoreleased
 * controller.
 */
#include "hosts/springboard/controlcenter/ControlCenterScene.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/controlcenter/CCUIContentModuleContentContainerView.h"
#include "hosts/springboard/controlcenter/CCUIContinuousSliderView.h"
#include "hosts/springboard/controlcenter/CCUIModularControlCenterOverlayViewController.h"
#include "hosts/springboard/controlcenter/CCUIRoundButton.h"
#include "hosts/springboard/controlcenter/MRUControlCenterView.h"
#include "hosts/springboard/controlcenter/MediaControlsExpandableButton.h"
#include "hosts/springboard/controlcenter/MediaControlsVolumeSliderView.h"

#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/Ref.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TouchSimulation.h"

namespace {

constexpr double kLeft = 24;
// The right column starts 16 after the left one ends: 24 + 163 + 16 = 203.
constexpr double kRight = 203;
constexpr double kTile = 163;
constexpr double kSmallTile = 73;
// Two small tiles and this gap fill exactly one large tile: 73 + 17 + 73 = 163.
constexpr double kGap = 17;
constexpr double kFirstRow = 90;
// Each row starts 16 below the one before, so the rows lie at 90, 269 and 448.
constexpr double kSecondRow = kFirstRow + kTile + 16;
constexpr double kThirdRow = kSecondRow + kTile + 16;
constexpr double kRoundButton = 60;

id connectivityModule()
{
    id module
        = host::makeView(CCUIContentModuleContentContainerViewClass(), CGRectMake(kLeft, kFirstRow, kTile, kTile));
    struct Toggle {
        const char* symbol;
        double red, green, blue;
    };
    const Toggle toggles[] = { { "airplane", 1, 0.6, 0.1 }, { "antenna.radiowaves.left.and.right", 0.2, 0.8, 0.3 },
        { "wifi", 0.1, 0.5, 1 }, { "bluetooth", 0.1, 0.5, 1 } };
    for (int i = 0; i < 4; ++i) {
        // The remainder of i picks the column and the quotient the row, 75 apart. The fourth
        // button (i = 3) lies at (89, 89) and ends at 149, which leaves the same margin of 14
        // inside the 163 tile as at the top left.
        const double x = 14 + (i % 2) * (kRoundButton + 15);
        const double y = 14 + (i / 2) * (kRoundButton + 15);
        const Toggle& t = toggles[i];
        addSubview(module,
            CCUIRoundButtonMake(CGRectMake(x, y, kRoundButton, kRoundButton), t.symbol, t.red, t.green, t.blue));
    }
    return module;
}

id legacyMediaTile()
{
    id tile
        = host::makeView(CCUIContentModuleContentContainerViewClass(), CGRectMake(kRight, kSecondRow, kTile, kTile));
    addSubview(tile, MediaControlsExpandableButtonMake(CGRectMake(14, 14, 44, 44), "airplayaudio"));
    addSubview(tile, MediaControlsVolumeSliderViewMake(CGRectMake(14, 110, kTile - 28, 24), 0.5));
    return tile;
}

// Control Center loads its module bundles as it is built (a tweak may have loaded them
// earlier); a bundle missing from the device leaves its module out.
void loadModuleBundles()
{
    // Loading a bundle registers its classes with the runtime, which is what the objc_getClass
    // lookups in the next two functions depend on.
    for (const char* path : { "/System/Library/ControlCenter/Bundles/FocusUIModule.bundle",
             "/System/Library/ControlCenter/Bundles/HomeControlCenterModule.bundle" }) {
        id bundle = bundleWithPath(NSStr(path));
        loadBundle(bundle);
    }
}

// The Focus module, a controller of its own, when its bundle gave the process the class.
void addFocusModule(id overlay)
{
    Class focus = objc_getClass("FCCCControlCenterModule");
    if (!focus)
        return;
    // alloc and init return an owned reference, which adopt takes over and gives up when the
    // function ends; from then on the overlay keeps the module alive as its child.
    const Ref<Object> module = adopt(send<id()>(send<id()>(focus, SEL_("alloc")), SEL_("init")));
    // UIKit's containment order: the child is added first, its view joins the parent's view next,
    // and didMoveToParentViewController closes the move.
    addChildViewController(overlay, module.get());
    id view = viewOf(module.get());
    setFrame(view, CGRectMake(kLeft, kThirdRow, kTile, kTile));
    addSubview(viewOf(overlay), view);
    didMoveToParentViewController(module.get(), overlay);
}

// Two accessory tiles and a smart container, when the Home bundle gave the process the classes.
void addHomeTiles(id screen)
{
    Class tile = objc_getClass("HUGridCellBackgroundView");
    Class smart = objc_getClass("HUCCSmartContainerView");
    // The tiles are laid out as one block, so one absent class leaves out all three.
    if (!tile || !smart)
        return;
    // The block fills one large tile: the two squares lie side by side at x 203 and 293, and the
    // wide container below them runs from y 538 to 611, level with the foot of the Focus module.
    addSubview(screen, host::makeView(tile, CGRectMake(kRight, kThirdRow, kSmallTile, kSmallTile)));
    addSubview(screen, host::makeView(tile, CGRectMake(kRight + kSmallTile + kGap, kThirdRow, kSmallTile, kSmallTile)));
    addSubview(screen, host::makeView(smart, CGRectMake(kRight, kThirdRow + kSmallTile + kGap, kTile, kSmallTile)));
}

// A finger drags the slider from near its top to near its foot, so the slider takes each value
// through setValue: and asks for the layout that the scene's passes then run.
void dragDown(id slider)
{
    // Points are taken as shares of the slider's own bounds, so the drag fits a slider of any
    // size.
    const CGRect bounds = boundsOf(slider);
    const double x = bounds.size.width / 2;
    // The slider's value is one minus the share of its height, so the steps give 0.9, 0.5 and
    // 0.25. The closing touch repeats the last point and leaves 0.25 in place.
    device::simulateTouch(slider, CGPointMake(x, bounds.size.height * 0.1), device::TouchPhase::Began);
    device::simulateTouch(slider, CGPointMake(x, bounds.size.height * 0.5), device::TouchPhase::Moved);
    device::simulateTouch(slider, CGPointMake(x, bounds.size.height * 0.75), device::TouchPhase::Moved);
    device::simulateTouch(slider, CGPointMake(x, bounds.size.height * 0.75), device::TouchPhase::Ended);
}

} // namespace

id buildControlCenter()
{
    id overlay = objc_autorelease(
        send<id()>(send<id()>(CCUIModularControlCenterOverlayViewControllerClass(), SEL_("alloc")), SEL_("init")));
    // Asking for the view makes the controller run loadView, so the backdrop is already in place
    // beneath the tiles added from here on.
    id screen = viewOf(overlay);
    addSubview(screen, connectivityModule());
    addSubview(screen, MRUControlCenterViewMake(CGRectMake(kRight, kFirstRow, kTile, kTile), "Nocturne in Blue"));
    addSubview(
        screen, CCUIContinuousSliderViewMake(CGRectMake(kLeft, kSecondRow, kSmallTile, kTile), 0.6, "sun.max.fill"));
    id volume = CCUIContinuousSliderViewMake(
        CGRectMake(kLeft + kSmallTile + kGap, kSecondRow, kSmallTile, kTile), 0.8, "speaker.wave.2.fill");
    addSubview(screen, volume);
    addSubview(screen, legacyMediaTile());
    // This has to precede the two calls below: without the loaded classes they return without
    // adding anything.
    loadModuleBundles();
    addFocusModule(overlay);
    addHomeTiles(screen);
    // The volume slider was made at 0.8 and ends at 0.25.
    dragDown(volume);
    return overlay;
}
