/*
 * Runs the search screen: loading the view lays out the field and the row of results, and
 * appearing brings up the keyboard. The keyboard's window is separate from the screen's view, so
 * the controller holds it in an ivar and reuses it at later appearances. The backdrop is created
 * here, passed to makeKeyboardWindow for sizing and styling, and kept in a second ivar so that it
 * can be reached on its own.
 */
#include "hosts/spotlight/SPUIUnifiedFieldViewController.h"

#include "hosts/common/HostViews.h"
#include "hosts/spotlight/KeyboardWindow.h"
#include "hosts/spotlight/SPUISearchResultView.h"
#include "hosts/spotlight/SPUITextField.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIKBVisualEffectView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr double kMargin = 16;
constexpr double kFieldTop = 60;
constexpr double kFieldHeight = 38;
constexpr double kResultsTop = 130;

struct ResultApp {
    const char* name;
    const char* symbol;
    double red, green, blue;
};
constexpr ResultApp kResults[] = {
    { "Messages", "message.fill", 0.3, 0.85, 0.4 },
    { "Mail", "envelope", 0.2, 0.5, 1 },
    { "Photos", "photo", 1, 0.8, 0.3 },
    { "Settings", "gearshape.fill", 0.55, 0.55, 0.6 },
};

void viewDidLoad(id self, SEL cmd)
{
    sendSuper<void()>(SPUIUnifiedFieldViewControllerClass(), self, cmd);
    id view = viewOf(self);
    setBackgroundColor(view, host::colour(0.1, 0.12, 0.2, 1));
    const double width = boundsOf(view).size.width;
    id field = host::makeView(SPUITextFieldClass(), CGRectMake(kMargin, kFieldTop, width - 2 * kMargin, kFieldHeight));
    host::setIvar(self, "_searchField", field);
    addSubview(view, field);

    // Four icons leave three gaps, so the divisor has to change along with the number of entries
    // in kResults. At a width of 390 the step is (390 - 32 - 60) / 3, about 99.3, which puts the
    // last icon at x = 314 and its right edge at 374, one margin from the side.
    const double step = (width - 2 * kMargin - kSearchResultIconSide) / 3;
    double x = kMargin;
    for (const ResultApp& app : kResults) {
        addSubview(view,
            SPUISearchResultViewMake(
                CGPointMake(x, kResultsTop), app.name, app.symbol, host::colour(app.red, app.green, app.blue, 1)));
        x += step;
    }
}

id keyboardVisualEffectView(id self, SEL) { return host::ivar(self, "_keyboardVisualEffectView"); }

void viewWillAppear(id self, SEL cmd, bool animated)
{
    sendSuper<void(bool)>(SPUIUnifiedFieldViewControllerClass(), self, cmd, animated);
    // Asking for the view loads it if needed, which runs viewDidLoad; the result itself is not
    // used. This way the field and results exist before the keyboard is shown.
    viewOf(self);
    if (!host::ivar(self, "_keyboardWindow")) {
        // A zero frame will do, as makeKeyboardWindow sets the real one.
        id backdrop = host::makeView(UIKBVisualEffectViewClass(), CGRectZero);
        host::setIvar(self, "_keyboardVisualEffectView", backdrop);
        // The window comes back autoreleased, and storing it in the ivar is what keeps it for
        // later appearances.
        host::setIvar(self, "_keyboardWindow", makeKeyboardWindow(backdrop));
    }
    setHidden(host::ivar(self, "_keyboardWindow"), false);
    // The backdrop is fetched by sending the message rather than by reading the ivar, so a
    // replaced or overridden getter is honoured. Window and backdrop each have their own hidden
    // flag, and both must be cleared.
    setHidden(send<id()>(self, SEL_("keyboardVisualEffectView")), false);
}

} // namespace

Class SPUIUnifiedFieldViewControllerClass()
{
    static Class cls = defineClass({
        .name = "SPUIUnifiedFieldViewController",
        .superclass = UIViewControllerClass(),
        .ivars = {
            objectIvar("_searchField"),
            objectIvar("_keyboardVisualEffectView"),
            objectIvar("_keyboardWindow"),
        },
        .methods = {
            { "viewDidLoad", viewDidLoad },
            { "keyboardVisualEffectView", keyboardVisualEffectView },
            { "viewWillAppear:", viewWillAppear },
        },
    });
    return cls;
}
