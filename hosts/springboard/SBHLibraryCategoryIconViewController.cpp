/*
 * Builds one category icon as a fixed square: a rounded translucent fill under a two-by-two grid
 * of small app icons. The class function at the end ties these functions to their selectors. UIKit
 * then drives them: viewDidLoad builds the subviews, and viewWillAppear: restyles the background
 * it finds in the `_backgroundView` ivar, so the view must have loaded by then.
 */
#include "hosts/springboard/SBHLibraryCategoryIconViewController.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/SpringBoardSurfaces.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr double kBackgroundCornerRadius = 16;
constexpr double kSmallIconSide = 28;
constexpr double kSmallIconGap = 5;

id init(id self, SEL cmd)
{
    self = sendSuper<id()>(SBHLibraryCategoryIconViewControllerClass(), self, cmd);
    // The superclass may answer nil or another object, so self is taken from its result before an
    // ivar is written.
    if (!self)
        return nullptr;
    host::setIvar(self, "_categoryName", NSStr("Suggestions"));
    return self;
}

void setBackgroundLook(id background)
{
    setBackgroundColor(background, host::white(0.22));
    setContinuousCorners(layerOf(background), true);
    setCornerRadius(layerOf(background), kBackgroundCornerRadius);
}

void viewDidLoad(id self, SEL cmd)
{
    sendSuper<void()>(SBHLibraryCategoryIconViewControllerClass(), self, cmd);
    id view = viewOf(self);
    setFrame(view, CGRectMake(0, 0, kLibraryIconSide, kLibraryIconSide));
    id background = host::makeView(UIViewClass(), boundsOf(view));
    setBackgroundLook(background);
    host::setIvar(self, "_backgroundView", background);
    // Added before the app icons so that it lies beneath them, since addSubview: puts the new view
    // on top.
    addSubview(view, background);

    struct App {
        const char* symbol;
        double red, green, blue;
    };
    const App apps[] = { { "house.fill", 1, 0.6, 0.2 }, { "bell.fill", 1, 0.3, 0.3 }, { "drop", 0.3, 0.6, 1 },
        { "sun.max", 1, 0.8, 0.2 } };
    // Centres the grid: (72 - 2 * 28 - 5) / 2 = 5.5, so the columns start at 5.5 and 38.5 and the
    // second ends at 66.5, again 5.5 from the edge.
    const double margin = (kLibraryIconSide - 2 * kSmallIconSide - kSmallIconGap) / 2;
    for (size_t index = 0; index < 4; ++index) {
        // The remainder gives the column and the integer quotient the row, so index 2 lands at x
        // 5.5, y 38.5.
        const double x = margin + static_cast<double>(index % 2) * (kSmallIconSide + kSmallIconGap);
        const double y = margin + static_cast<double>(index / 2) * (kSmallIconSide + kSmallIconGap);
        const App& app = apps[index];
        addSubview(view,
            makeAppIcon(CGRectMake(x, y, kSmallIconSide, kSmallIconSide), app.symbol, app.red, app.green, app.blue));
    }
}

void viewWillAppear(id self, SEL cmd, bool animated)
{
    sendSuper<void(bool)>(SBHLibraryCategoryIconViewControllerClass(), self, cmd, animated);
    setBackgroundLook(host::ivar(self, "_backgroundView"));
}

id backgroundView(id self, SEL) { return host::ivar(self, "_backgroundView"); }

} // namespace

Class SBHLibraryCategoryIconViewControllerClass()
{
    static Class cls = defineClass({
        .name = "SBHLibraryCategoryIconViewController",
        .superclass = UIViewControllerClass(),
        .ivars = { objectIvar("_backgroundView"), objectIvar("_categoryName") },
        .methods = {
            { "init", init },
            { "viewDidLoad", viewDidLoad },
            { "viewWillAppear:", viewWillAppear },
            { "backgroundView", backgroundView },
        },
    });
    return cls;
}
