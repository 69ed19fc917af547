#include "hosts/springboard/SBFolderIconImageView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"
#include "hosts/springboard/SBIconImageView.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr long kFolderIconRecipe = 20;
constexpr int kTiles = 4;

void setUp(id self)
{
    id background = host::makeMaterialView(kFolderIconRecipe, 1.0, boundsOf(self));
    host::setIvar(self, "_backgroundView", background);
    insertSubview(self, background, 0L);

    id grid = host::makeView(UIViewClass(), boundsOf(self));
    host::setIvar(self, "_gridView", grid);
    const double hues[kTiles][3] = { { 0.2, 0.6, 1.0 }, { 1.0, 0.5, 0.2 }, { 0.3, 0.8, 0.4 }, { 0.9, 0.3, 0.5 } };
    for (const auto& hue : hues) {
        id tile = host::makeView(UIViewClass(), CGRectZero);
        setBackgroundColor(tile, host::colour(hue[0], hue[1], hue[2], 1));
        setContinuousCorners(layerOf(tile), true);
        addSubview(grid, tile);
    }
    addSubview(self, grid);
}

void layOut(id self)
{
    const CGRect bounds = boundsOf(self);
    setFrame(host::ivar(self, "_backgroundView"), bounds);
    id grid = host::ivar(self, "_gridView");
    setFrame(grid, bounds);
    // Two rows of two tiles, with a margin and gaps of a tenth of the icon's width.
    const double gap = bounds.size.width / 10;
    const double side = (bounds.size.width - 3 * gap) / 2;
    const std::vector<id> tiles = subviewsOf(grid);
    for (size_t index = 0; index < tiles.size(); ++index) {
        id tile = tiles[index];
        const double x = gap + static_cast<double>(index % 2) * (side + gap);
        const double y = gap + static_cast<double>(index / 2) * (side + gap);
        setFrame(tile, CGRectMake(x, y, side, side));
        setCornerRadius(layerOf(tile), side * kIconCornerRadiusRatio);
    }
}

} // namespace

Class SBFolderIconImageViewClass()
{
    static Class cls = defineClass({
        .name = "SBFolderIconImageView",
        .superclass = SBIconImageViewClass(),
        .ivars = { objectIvar("_backgroundView"), objectIvar("_gridView") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<SBFolderIconImageViewClass, setUp> },
            { "layoutSubviews", host::layoutSubviewsThen<SBFolderIconImageViewClass, layOut> },
        },
    });
    return cls;
}
