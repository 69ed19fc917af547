// The home screen: the wallpaper, a page with two widgets and icons (the last a folder), the
// page dots and the search pill on their Home Screen material backdrops, and the dock.
#include "hosts/common/HostViews.h"
#include "hosts/springboard/SBDockView.h"
#include "hosts/springboard/SBFolderIconImageView.h"
#include "hosts/springboard/SBHomeScreenMaterialView.h"
#include "hosts/springboard/SpringBoardSurfaces.h"

#include "platform/toolkit/UIView.h"

#include <array>

namespace {

constexpr std::array<double, 4> kIconColumns { 27, 116, 205, 294 };
constexpr double kIconSide = 60;

struct App {
    const char* symbol;
    double red, green, blue;
};

// Icons from `firstColumn` on, left to right.
void addIconRow(id page, double y, size_t firstColumn, std::initializer_list<App> apps)
{
    size_t column = firstColumn;
    for (const App& app : apps) {
        const CGRect frame = CGRectMake(kIconColumns.at(column++), y, kIconSide, kIconSide);
        host::addSubview(page, makeAppIcon(frame, app.symbol, app.red, app.green, app.blue));
    }
}

id makePage()
{
    id page = host::makeView(UIViewClass(), CGRectMake(0, 0, 390, 700));
    host::addSubview(page, makeWidget(CGRectMake(20, 64, 350, 164), 0.2, 0.5, 0.9, "Weather", "21° Clear"));
    host::addSubview(page, makeWidget(CGRectMake(20, 248, 164, 164), 0.95, 0.75, 0.2, "FRIDAY", "18"));
    // Beside the small widget, two rows of two icons; below it a full row, the last a folder.
    addIconRow(page, 260, 2, { { "envelope", 0.2, 0.5, 1 }, { "safari", 0.3, 0.6, 1 } });
    addIconRow(page, 352, 2, { { "photo", 1, 0.8, 0.3 }, { "gearshape.fill", 0.55, 0.55, 0.6 } });
    addIconRow(
        page, 440, 0, { { "heart.fill", 1, 0.3, 0.4 }, { "moon", 0.4, 0.3, 0.8 }, { "star.fill", 1, 0.6, 0.1 } });
    host::addSubview(
        page, makeIconView(SBFolderIconImageViewClass(), CGRectMake(kIconColumns[3], 440, kIconSide, kIconSide)));
    return page;
}

} // namespace

id buildHomeScreen()
{
    id screen = makeScreenView();
    host::addSubview(screen, makePage());

    // The page dots and the search pill, each on a Home Screen material backdrop.
    for (const CGRect frame : { CGRectMake(100, 700, 64, 26), CGRectMake(180, 700, 110, 26) }) {
        id backdrop = host::makeView(SBHomeScreenMaterialViewClass(), frame);
        send<void(double)>(host::layerOf(backdrop), SEL_("setCornerRadius:"), frame.size.height / 2);
        host::addSubview(screen, backdrop);
    }

    id dock = host::makeView(SBDockViewClass(), CGRectMake(0, 738, 390, 106));
    SBDockViewAddIcon(dock, makeAppIcon(CGRectMake(0, 0, kDockIconSide, kDockIconSide), "bubble.left", 0.3, 0.85, 0.4));
    SBDockViewAddIcon(dock, makeAppIcon(CGRectMake(0, 0, kDockIconSide, kDockIconSide), "iphone", 0.3, 0.8, 0.45));
    SBDockViewAddIcon(dock, makeAppIcon(CGRectMake(0, 0, kDockIconSide, kDockIconSide), "globe", 0.25, 0.55, 1));
    SBDockViewAddIcon(
        dock, makeAppIcon(CGRectMake(0, 0, kDockIconSide, kDockIconSide), "paintpalette", 0.95, 0.4, 0.3));
    host::addSubview(screen, dock);
    return screen;
}
