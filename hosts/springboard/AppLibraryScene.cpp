// The App Library: its search bar and field on top, then four category pods, each a rounded
// platter with three app icons and the category icon of four more.
#include "hosts/common/HostViews.h"
#include "hosts/springboard/SBHLibraryCategoryIconViewController.h"
#include "hosts/springboard/SBHLibraryCategoryPodBackgroundView.h"
#include "hosts/springboard/SBHLibrarySearchController.h"
#include "hosts/springboard/SpringBoardSurfaces.h"

#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"

namespace {

constexpr double kPodSide = 170;
constexpr double kPodPadding = 10;
// Pods stand 16 points apart in both directions: the first column ends at 17 + 170 = 187 and the
// second starts at 203. That one ends at 373, which leaves 17 on a screen 390 wide.
constexpr double kPodOrigins[4][2] = { { 17, 130 }, { 203, 130 }, { 17, 316 }, { 203, 316 } };

struct App {
    const char* symbol;
    double red, green, blue;
};

// One pod at `origin`: the platter, three apps and the category icon in the last cell.
id makePod(id library, CGPoint origin, const App (&apps)[3])
{
    id pod = host::makeView(UIViewClass(), CGRectMake(origin.x, origin.y, kPodSide, kPodSide));
    addSubview(pod, host::makeView(SBHLibraryCategoryPodBackgroundViewClass(), boundsOf(pod)));
    const double cell = (kPodSide - 2 * kPodPadding) / 2;
    const double inset = kPodPadding + (cell - kLibraryIconSide) / 2;
    auto cellFrame = [&](size_t index) {
        return CGRectMake(inset + static_cast<double>(index % 2) * cell, inset + static_cast<double>(index / 2) * cell,
            kLibraryIconSide, kLibraryIconSide);
    };
    for (size_t index = 0; index < 3; ++index)
        addSubview(pod,
            makeAppIcon(cellFrame(index), apps[index].symbol, apps[index].red, apps[index].green, apps[index].blue));

    id category = objc_autorelease(send<id()>(SBHLibraryCategoryIconViewControllerClass(), SEL_("new")));
    addChildViewController(library, category);
    id categoryView = viewOf(category);
    setFrame(categoryView, cellFrame(3));
    addSubview(pod, categoryView);
    return pod;
}

} // namespace

id buildAppLibrary()
{
    id library = objc_autorelease(send<id()>(UIViewControllerClass(), SEL_("new")));
    id view = makeScreenView();
    setView(library, view);

    const App pods[4][3] = {
        { { "envelope", 0.2, 0.5, 1 }, { "safari", 0.3, 0.6, 1 }, { "photo", 1, 0.8, 0.3 } },
        { { "heart.fill", 1, 0.3, 0.4 }, { "moon", 0.4, 0.3, 0.8 }, { "star.fill", 1, 0.6, 0.1 } },
        { { "gearshape.fill", 0.55, 0.55, 0.6 }, { "lock.fill", 0.3, 0.3, 0.35 }, { "trash", 0.8, 0.3, 0.3 } },
        { { "paintbrush", 0.9, 0.4, 0.7 }, { "globe", 0.25, 0.55, 1 }, { "link", 0.4, 0.7, 0.9 } },
    };
    for (size_t index = 0; index < 4; ++index)
        addSubview(view, makePod(library, CGPointMake(kPodOrigins[index][0], kPodOrigins[index][1]), pods[index]));

    id search = objc_autorelease(send<id()>(SBHLibrarySearchControllerClass(), SEL_("new")));
    addChildViewController(library, search);
    addSubview(view, viewOf(search));
    return library;
}
