/*
 * Shows a controller modally by giving it a window of its own, and takes that window down again on
 * dismissal. The state lives in associated objects: the presenter holds the presented controller,
 * which holds its window and two weak boxes. present links the two controllers before it fills the
 * window, because presentsAsSheet reads that link to choose between a card and a full window.
 * dismiss finds everything through the same associations, so it must read each one before clearing
 * it.
 */
#include "platform/toolkit/UIViewControllerPresentation.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Effects.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/WeakReference.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"

#include <algorithm>
#include <string>

namespace {

// Associated-object keys: the presentation state lives beside the controller's own ivars.
const char kPresented = 0;   // on the presenter: the presented controller (strong)
// The keys are told apart by address, not by value, so all of them can be zero but each must stay
// a separate object.
const char kPresenting = 0;  // on the presented: a weak box naming the presenter
const char kWindow = 0;      // on the presented: the window that shows it (strong)
const char kPreviousKey = 0; // on the presented: a weak box naming the key window before it
const char kStyle = 0;       // an NSNumber; none means automatic
const char kModal = 0;       // an NSNumber (bool)

id associated(id self, const char& key) { return objc_getAssociatedObject(self, &key); }
// Passing null as the value clears the association, which is how dismiss drops its state.
void associate(id self, const char& key, id value)
{
    objc_setAssociatedObject(self, &key, value, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
}

id presentedViewController(id self, SEL) { return associated(self, kPresented); }
id presentingViewController(id self, SEL) { return weakReferenceTarget(associated(self, kPresenting)); }

long modalPresentationStyle(id self, SEL)
{
    // The test is on the number object, not its value: a stored 0 is full screen and comes back as
    // 0, and only a missing number gives automatic.
    id style = associated(self, kStyle);
    return style ? static_cast<long>(longLongValueOf(style)) : long { UIModalPresentationAutomatic };
}
void setModalPresentationStyle(id self, SEL, long style) { associate(self, kStyle, NSNumberWithLongLong(style)); }

bool isModalInPresentation(id self, SEL)
{
    id modal = associated(self, kModal);
    return modal && boolValueOf(modal);
}
void setModalInPresentation(id self, SEL, bool modal) { associate(self, kModal, NSNumberWithBool(modal)); }

// Only a full-screen presentation takes the presenter's view off the screen.
bool coversPresenter(id presented) { return modalPresentationStyleOf(presented) == UIModalPresentationFullScreen; }

Class dimmingViewClass()
{
    static Class cls = defineClass({
        .name = "UIDimmingView",
        .superclass = UIViewClass(),
    });
    return cls;
}

// A sheet's window: the presenter dimmed under a card that starts below the status bar, its top
// corners rounded. The card is the presented controller's view.
void showAsSheet(id window, id presented)
{
    // Runs after setRootViewController, which has already sized the presented view to the whole
    // window; the frame set below replaces that.
    const CGRect bounds = send<CGRect()>(window, SEL_("bounds"));
    Ref<Object> dimming
        = adopt(send<id(CGRect)>(send<id()>(dimmingViewClass(), SEL_("alloc")), SEL_("initWithFrame:"), bounds));
    send<void(id)>(dimming, SEL_("setBackgroundColor:"), colorWithWhite(0.0, kSheetDimmingAlpha));
    // Index 0 puts the dimming beneath the card, which is already a subview.
    send<void(id, long)>(window, SEL_("insertSubview:atIndex:"), dimming.get(), 0L);
    id view = viewOf(presented);
    send<void(CGRect)>(view, SEL_("setFrame:"), device::sheetFrame(bounds));
    id layer = send<id()>(view, SEL_("layer"));
    send<void(double)>(layer, SEL_("setCornerRadius:"), kSheetCornerRadius);
    // Bits 1 and 2 are the two corners at the layer's minimum y, the top ones; the bottom corners
    // stay square against the screen edge.
    setMaskedCorners(layer, 1UL | 2UL);
    send<void(id)>(layer, SEL_("setCornerCurve:"), NSStr("continuous"));
    send<void(bool)>(layer, SEL_("setMasksToBounds:"), true);
}

// Gives null when no living window is key. present has to ask before it makes its own window key,
// or it would record that one.
id currentKeyWindow()
{
    for (id window : device::allWindows()) {
        if (isKeyWindow(window))
            return window;
    }
    return nullptr;
}

void runOnRunLoop(id completion)
{
    requireBlockShape(completion, BlockShape::Plain);
    if (!completion)
        return;
    // The queued lambda captures this reference, so the block lives until the run loop calls it.
    Ref<Object> kept(completion);
    device::RunLoop::main().perform([kept] { callBlock(kept.get()); });
}

void present(id self, SEL, id presented, bool animated, id completion)
{
    // This return and the refusal below drop the completion without running it.
    if (!presented || presented == self)
        return;
    if (associated(self, kPresented) || presentingViewControllerOf(presented)) {
        device::systemLog(std::string("presentViewController: a ") + object_getClassName(self)
            + " is already presenting, or the controller is already presented");
        return;
    }
    device::recordEffect("present",
        { { "controller", plist_new_string(object_getClassName(presented)) },
            { "presenter", plist_new_string(object_getClassName(self)) } });
    // Read once, so that viewWillDisappear: and viewDidDisappear: are sent as a pair or not at
    // all.
    const bool covers = coversPresenter(presented);
    if (covers)
        send<void(bool)>(self, SEL_("viewWillDisappear:"), animated);

    associate(self, kPresented, presented);
    associate(presented, kPresenting, makeWeakReference(self).get());
    associate(presented, kPreviousKey, makeWeakReference(currentKeyWindow()).get());

    // Asks only for a view already loaded, so presenting never loads the presenter's view. A
    // presenter outside any window counts as level 0. From a window at level 0 the new one gets 1,
    // and a controller presented from there gets 2.
    id presenterWindow = send<id()>(viewIfLoadedOf(self), SEL_("window"));
    const double level = presenterWindow ? windowLevelOf(presenterWindow) : 0;
    const CGRect screen = send<CGRect()>(mainScreen(), SEL_("bounds"));
    const Ref<Object> window
        = adopt(send<id(CGRect)>(send<id()>(UIWindowClass(), SEL_("alloc")), SEL_("initWithFrame:"), screen));
    send<void(double)>(window, SEL_("setWindowLevel:"), level + 1);
    // The process's window list is weak, so this association is what keeps the window alive after
    // the local reference ends. Window and controller then hold each other until dismiss clears
    // both links.
    associate(presented, kWindow, window.get());
    setRootViewController(window, presented);
    if (device::presentsAsSheet(presented))
        showAsSheet(window, presented);
    // Comes last, so the window appears with its card and dimming already in place.
    makeKeyAndVisible(window);

    if (covers)
        send<void(bool)>(self, SEL_("viewDidDisappear:"), animated);
    runOnRunLoop(completion);
}

void dismiss(id self, SEL, bool animated, id completion)
{
    // Being a presenter wins over being presented. If A shows B and B shows C, dismissing B or C
    // removes C, while dismissing A removes B, and C before it.
    id presenter = associated(self, kPresented) ? self : presentingViewControllerOf(self);
    // A strong reference, since clearing kPresented below may release the last other one.
    const Ref<Object> presented(presenter ? associated(presenter, kPresented) : nullptr);
    if (!presented) {
        runOnRunLoop(completion);
        return;
    }
    const Ref<Object> keepPresenter(presenter);
    // Takes down whatever the presented controller shows first, unanimated and without a
    // completion; the recursion unwinds a longer chain from its far end.
    if (associated(presented, kPresented))
        dismissViewController(presented, false, nullptr);

    const bool covers = coversPresenter(presented);
    if (covers)
        viewWillAppear(presenter, animated);

    const Ref<Object> window(associated(presented, kWindow));
    // Takes the presented view out and breaks the window's hold on the controller. The loop then
    // removes what is left, such as a sheet's dimming view.
    setRootViewController(window, nullptr);
    for (const Ref<Object>& view : device::objectsOfArray(send<id()>(window, SEL_("subviews"))))
        send<void()>(view, SEL_("removeFromSuperview"));
    send<void(bool)>(window, SEL_("setHidden:"), true);
    // Must precede the clearing of kPreviousKey. The box is weak, so a former key window that has
    // since gone is skipped.
    if (id previousKey = weakReferenceTarget(associated(presented, kPreviousKey)))
        send<void()>(previousKey, SEL_("makeKeyWindow"));
    // Loops over addresses because the address is the key; a copied char would match no
    // association.
    for (const char* key : { &kWindow, &kPreviousKey, &kPresenting })
        associate(presented, *key, nullptr);
    // From here the presenter can present again, so viewDidAppear: and the completion may do so.
    associate(presenter, kPresented, nullptr);

    if (covers)
        send<void(bool)>(presenter, SEL_("viewDidAppear:"), animated);
    runOnRunLoop(completion);
}

} // namespace

namespace device {

// Needs the presenting link, so it is false before present sets it and after dismiss clears it.
// Alerts are excluded whatever their style.
bool presentsAsSheet(id controller)
{
    if (!controller || !presentingViewControllerOf(controller))
        return false;
    if (object_isKindOfClass(controller, objc_getClass("UIAlertController")))
        return false;
    const long style = modalPresentationStyleOf(controller);
    return style == UIModalPresentationAutomatic || style == UIModalPresentationPageSheet
        || style == UIModalPresentationFormSheet;
}

CGRect sheetFrame(CGRect screen)
{
    id main = mainScreen();
    // The inset comes from the main screen, not from the argument. With a top inset of 47 on a 390
    // by 844 screen, top is 57 and the card is 787 high; the clamp keeps the height from going
    // negative on a very short screen.
    const double top = safeAreaInsetsOf(main).top + kSheetTopGap;
    return CGRectMake(
        screen.origin.x, screen.origin.y + top, screen.size.width, std::max(0.0, screen.size.height - top));
}

void installViewControllerPresentation()
{
    addMethods(UIViewControllerClass(),
        {
            { "presentViewController:animated:completion:", present },
            { "dismissViewControllerAnimated:completion:", dismiss },
            { "presentedViewController", presentedViewController },
            { "presentingViewController", presentingViewController },
            { "modalPresentationStyle", modalPresentationStyle },
            { "setModalPresentationStyle:", setModalPresentationStyle },
            { "isModalInPresentation", isModalInPresentation },
            { "setModalInPresentation:", setModalInPresentation },
        });
}

} // namespace device
