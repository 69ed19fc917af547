/*
 * Puts a material view behind a table row's content and shapes its corners to the row's place in
 * the section. A cell's glass is found again through an associated object, so reused cells are
 * only reshaped, and a new one is built when none is in place.
 */
#include "prefs/controls/RowGlass.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <string_view>

namespace lumiqa {

namespace {

constexpr const char* kRecipeBundlePath = "/System/Library/PrivateFrameworks/SpringBoardFoundation.framework";
constexpr std::string_view kPrismBorderName = "iOS26PrismBorder";
// Corner bits as Core Animation defines them: 1 and 2 are the top corners, 4 and 8 the bottom
// ones, so 3 is the top pair and 12 the bottom pair.
constexpr unsigned long kAllCorners = 15;
constexpr unsigned long kTopCorners = 3;
constexpr unsigned long kBottomCorners = 12;

// The key of the glass a cell keeps, as an associated object.
const char kRowGlassKey = 0;

void removePrismBorders(id layer)
{
    // Walks a copy, because removing a layer changes the live list and would shift the indexes.
    Ref<Object> sublayers(send<id()>(send<id()>(layer, SEL_("sublayers")), SEL_("copy")));
    const long long count = countOf(sublayers);
    for (long long i = 0; i < count; ++i) {
        id sublayer = objectAtIndex(sublayers, i);
        if (NSStringView(send<id()>(sublayer, SEL_("name"))) == kPrismBorderName)
            removeFromSuperlayer(sublayer);
    }
}

id pinned(id view, id cell, const char* anchor)
{
    return constraintEqualToAnchor(send<id()>(view, sel(anchor)), send<id()>(cell, sel(anchor)));
}

id makeRowGlass(id cell, PrismBorders borders)
{
    id glass = makePaneMaterialView("modules");
    setMasksToBounds(layerOf(glass), true);
    setContinuousCorners(layerOf(glass), true);
    if (borders == PrismBorders::Removed)
        removePrismBorders(layerOf(glass));
    // Inserted before the constraints are activated, since they need both views in one hierarchy.
    // Index 0 keeps the glass behind the content.
    insertSubview(cell, glass, 0);
    activateConstraints(NSArrayOf({ pinned(glass, cell, "topAnchor"), pinned(glass, cell, "bottomAnchor"),
        pinned(glass, cell, "leadingAnchor"), pinned(glass, cell, "trailingAnchor") }));
    objc_setAssociatedObject(cell, &kRowGlassKey, glass, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    return glass;
}

} // namespace

id makePaneMaterialView(const char* recipe)
{
    id bundle = bundleWithPath(NSStr(kRecipeBundlePath));
    id material = materialViewWithRecipeNamed(NSStr(recipe), bundle, 0UL, 0.5, nullptr);
    setTranslatesAutoresizingMaskIntoConstraints(material, false);
    return material;
}

void giveRowGlass(id cell, long row, long rows, PrismBorders borders)
{
    id glass = objc_getAssociatedObject(cell, &kRowGlassKey);
    // Built again if the glass has left the cell. The borders choice counts only when a glass is
    // built.
    if (!glass || superviewOf(glass) != cell)
        glass = makeRowGlass(cell, borders);
    id layer = layerOf(glass);
    if (rows == 1 || row == 0 || row == rows - 1) {
        setCornerRadius(layer, kRowCornerRadius);
        // The lone row is tested first because it is both first and last. With three rows, row 0
        // gets 3, row 2 gets 12, and row 1 takes the square branch, where the old mask no longer
        // matters.
        setMaskedCorners(layer, rows == 1 ? kAllCorners : row == 0 ? kTopCorners : kBottomCorners);
    } else {
        setCornerRadius(layer, 0.0);
    }
}

} // namespace lumiqa
