// The home screen: the wallpaper, a page with two widgets and icons (the last a folder), the
// page dots and the search pill on their Home Screen material backdrops, and the dock.
#include "hosts/common/HostViews.h"
#include "hosts/springboard/SBDockView.h"
#include "hosts/springboard/SBFolderIconImageView.h"
#include "hosts/springboard/SBHomeScreenMaterialView.h"
#include "hosts/springboard/SpringBoardSurfaces.h"

#include "platform/foundation/NSString.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageSymbolConfiguration.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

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
        addSubview(page, makeAppIcon(frame, app.symbol, app.red, app.green, app.blue));
    }
}

id makePage()
{
    id page = host::makeView(UIViewClass(), CGRectMake(0, 0, 390, 700));
    addSubview(page, makeWidget(CGRectMake(20, 64, 350, 164), 0.2, 0.5, 0.9, "Weather", "21° Clear"));
    addSubview(page, makeWidget(CGRectMake(20, 248, 164, 164), 0.95, 0.75, 0.2, "FRIDAY", "18"));
    // Beside the small widget, two rows of two icons; below it a full row, the last a folder.
    addIconRow(page, 260, 2, { { "envelope", 0.2, 0.5, 1 }, { "safari", 0.3, 0.6, 1 } });
    addIconRow(page, 352, 2, { { "photo", 1, 0.8, 0.3 }, { "gearshape.fill", 0.55, 0.55, 0.6 } });
    addIconRow(
        page, 440, 0, { { "heart.fill", 1, 0.3, 0.4 }, { "moon", 0.4, 0.3, 0.8 }, { "star.fill", 1, 0.6, 0.1 } });
    addSubview(
        page, makeIconView(SBFolderIconImageViewClass(), CGRectMake(kIconColumns[3], 440, kIconSide, kIconSide)));
    return page;
}

// The pills' content is white, a little see-through, as the device's vibrant text over them.
constexpr double kPillContentAlpha = 0.9;
constexpr double kDotSide = 7;
constexpr double kDotSpacing = 9; // between two dots
constexpr double kSearchGlyphPoints = 12;
constexpr double kSearchTitlePoints = 15;
constexpr double kSearchGap = 4; // between the magnifier and "Search"

// A pill above the dock: its Home Screen material backdrop, with `content` laid over it.
id makePill(CGRect frame, id content)
{
    id pill = host::makeView(UIViewClass(), frame);
    const CGRect bounds = boundsOf(pill);
    id backdrop = host::makeView(SBHomeScreenMaterialViewClass(), bounds);
    // Rounded to half its height and clipped there, its wash and blends with it.
    setCornerRadius(layerOf(backdrop), bounds.size.height / 2);
    setCornerCurve(layerOf(backdrop), NSStr("continuous"));
    setMasksToBounds(layerOf(backdrop), true);
    addSubview(pill, backdrop);
    addSubview(pill, content);
    return pill;
}

// The page dots of the home screen's two pages, the first (shown) bright.
id makePageDots(CGRect bounds)
{
    id dots = host::makeView(UIViewClass(), bounds);
    const double first = (bounds.size.width - (2 * kDotSide + kDotSpacing)) / 2;
    for (int page = 0; page < 2; ++page) {
        const CGRect frame = CGRectMake(
            first + page * (kDotSide + kDotSpacing), (bounds.size.height - kDotSide) / 2, kDotSide, kDotSide);
        id dot = host::makeView(UIViewClass(), frame);
        setBackgroundColor(dot, host::white(page == 0 ? kPillContentAlpha : 0.45));
        setCornerRadius(layerOf(dot), kDotSide / 2);
        addSubview(dots, dot);
    }
    return dots;
}

// The search pill's magnifier and "Search", centred together.
id makeSearchContent(CGRect bounds)
{
    id content = host::makeView(UIViewClass(), bounds);
    id configuration = send<id(double, long)>(UIImageSymbolConfigurationClass(),
        SEL_("configurationWithPointSize:weight:"), kSearchGlyphPoints, long { UIImageSymbolWeightSemibold });
    id glyph = send<id(id, id)>(
        UIImageClass(), SEL_("systemImageNamed:withConfiguration:"), NSStr("magnifyingglass"), configuration);
    id glyphView
        = objc_autorelease(send<id(id)>(send<id()>(UIImageViewClass(), SEL_("alloc")), SEL_("initWithImage:"), glyph));
    setTintColor(glyphView, host::white(kPillContentAlpha));
    id title = host::makeView(UILabelClass(), CGRectZero);
    setText(title, NSStr("Search"));
    setFont(title, UIFontSystem(kSearchTitlePoints, UIFontWeightMedium));
    setTextColor(title, host::white(kPillContentAlpha));

    const CGSize glyphSize = send<CGSize()>(glyph, SEL_("size"));
    const CGSize titleSize = sizeThatFits(title, bounds.size);
    const double x = (bounds.size.width - (glyphSize.width + kSearchGap + titleSize.width)) / 2;
    setFrame(glyphView, CGRectMake(x, (bounds.size.height - glyphSize.height) / 2, glyphSize.width, glyphSize.height));
    setFrame(title,
        CGRectMake(x + glyphSize.width + kSearchGap, (bounds.size.height - titleSize.height) / 2, titleSize.width,
            titleSize.height));
    addSubview(content, glyphView);
    addSubview(content, title);
    return content;
}

} // namespace

id buildHomeScreen()
{
    id screen = makeScreenView();
    addSubview(screen, makePage());

    // The page dots and the search pill, each on a Home Screen material backdrop.
    const CGRect dots = CGRectMake(100, 700, 64, 26), search = CGRectMake(180, 700, 110, 26);
    addSubview(screen, makePill(dots, makePageDots(CGRectMake(0, 0, dots.size.width, dots.size.height))));
    addSubview(screen, makePill(search, makeSearchContent(CGRectMake(0, 0, search.size.width, search.size.height))));

    id dock = host::makeView(SBDockViewClass(), CGRectMake(0, 738, 390, 106));
    SBDockViewAddIcon(dock, makeAppIcon(CGRectMake(0, 0, kDockIconSide, kDockIconSide), "bubble.left", 0.3, 0.85, 0.4));
    SBDockViewAddIcon(dock, makeAppIcon(CGRectMake(0, 0, kDockIconSide, kDockIconSide), "iphone", 0.3, 0.8, 0.45));
    SBDockViewAddIcon(dock, makeAppIcon(CGRectMake(0, 0, kDockIconSide, kDockIconSide), "globe", 0.25, 0.55, 1));
    SBDockViewAddIcon(
        dock, makeAppIcon(CGRectMake(0, 0, kDockIconSide, kDockIconSide), "paintpalette", 0.95, 0.4, 0.3));
    addSubview(screen, dock);
    return screen;
}
