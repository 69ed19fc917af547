/*
 * Builds a full-screen root view from fixed coordinates: a backdrop material, a grid of tile
 * backgrounds and one wide container below it. Subviews are added from back to front, so the
 * backdrop has to go in first.
 */
#include "hosts/homecontrol/HomeControlsScene.h"

#include "hosts/common/HostViews.h"
#include "hosts/homecontrol/HUCCSmartContainerView.h"
#include "hosts/homecontrol/HUGridCellBackgroundView.h"

#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr double kTileSide = 104;
constexpr double kGap = 15;
constexpr double kLeft = 24;
constexpr double kTop = 120;

} // namespace

id buildHomeControls()
{
    const CGRect screen = boundsOf(mainScreen());
    id view = host::makeView(UIViewClass(), screen);
    // The service is shown over Control Center's backdrop: the wallpaper, blurred.
    addSubview(view, host::makeNamedMaterialView("modulesBackground", 1.0, screen));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Tiles step by 104 + 15 = 119, which puts the columns at x 24, 143 and 262 and the
            // rows at y 120 and 239.
            const CGRect frame = CGRectMake(
                kLeft + column * (kTileSide + kGap), kTop + row * (kTileSide + kGap), kTileSide, kTileSide);
            addSubview(view, host::makeView(HUGridCellBackgroundViewClass(), frame));
        }
    }
    // Three tiles and the two gaps between them make 3 * 104 + 2 * 15 = 342, so the container
    // lines up with both edges of the grid; its top is at 120 + 2 * 119 = 358.
    const double width = 3 * kTileSide + 2 * kGap;
    addSubview(view,
        host::makeView(
            HUCCSmartContainerViewClass(), CGRectMake(kLeft, kTop + 2 * (kTileSide + kGap), width, kTileSide)));
    return view;
}

std::vector<HostScene> homeControlServiceScenes() { return { { "homeControls", buildHomeControls } }; }
