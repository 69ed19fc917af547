#pragma once
// Modal presentation, added to UIViewController as the toolkit loads.
//
// A presented controller's view is shown in a window of its own, one level above the
// presenter's window, made key while it is shown; dismissal takes the view out of that window
// and gives the key back to the window that had it. So the presented views hear window moves in
// and out, and the presented controller its appearance calls. A presenter shown full screen
// (style 0) is covered: it hears viewWillDisappear:/viewDidDisappear: around the presentation
// and viewWillAppear:/viewDidAppear: around the dismissal; the other styles leave it showing.
// On the phone a sheet (page sheet, form sheet, and the automatic style of every controller but
// an alert) is a card: the presented view lies from kSheetTopGap below the status bar to the
// bottom of the screen, its top corners rounded (kSheetCornerRadius, continuous), over a
// UIDimmingView (black at kSheetDimmingAlpha) that dims the presenter's window, which the
// renderer also draws pushed back; full screen and over full screen fill the window.
// Completion blocks (void()) run on the main run loop once the change is made.
// Each presentation made is recorded in the effects log (Effects.h) as "present", with the
// class names of the controller and its presenter, before anything of it is shown.
//
// Messages:
// - presentViewController:animated:completion: void(id, bool, id): a controller presents one at
//   a time; presenting while one is shown, or a controller already presented, does nothing but
//   write a line to the system log.
// - dismissViewControllerAnimated:completion: void(bool, id): sent to the presenter or to the
//   presented controller; dismisses what the presenter shows (and anything that shows in turn).
//   With nothing presented, only the completion runs.
// - presentedViewController, presentingViewController (a weak link back).
// - modalPresentationStyle/setModalPresentationStyle: long (default automatic, -2),
//   isModalInPresentation/setModalInPresentation: bool (refuses interactive dismissal only;
//   dismissing by message still works).

#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

inline constexpr double kSheetTopGap = 10;
inline constexpr double kSheetCornerRadius = 10;
inline constexpr double kSheetDimmingAlpha = 0.35;

namespace device {

void installViewControllerPresentation();

// True for a presented controller that shows as a sheet (see above).
bool presentsAsSheet(id controller);

// Where a sheet's card lies on a screen of `screen`.
CGRect sheetFrame(CGRect screen);

} // namespace device

enum UIModalPresentationStyle : long {
    UIModalPresentationAutomatic = -2,
    UIModalPresentationFullScreen = 0,
    UIModalPresentationPageSheet = 1,
    UIModalPresentationFormSheet = 2,
    UIModalPresentationOverFullScreen = 5,
};
