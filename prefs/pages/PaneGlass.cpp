#include "prefs/pages/PaneGlass.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/ViewMessages.h"

#include <vector>

namespace lumiqa {

namespace {

constexpr double kTopBlurBandHeight = 140;

// The key of the band a page was given, held as an associated object.
constexpr char kTopBlurBandKey = 0;

id anchor(id view, const char* name) { return send<id()>(view, sel(name)); }
id equal(id first, id second, double constant = 0) { return constraintEqualToAnchor(first, second, constant); }
void activate(const std::vector<id>& constraints)
{
    id list = NSMutableArrayNew();
    for (id constraint : constraints)
        addObject(list, constraint);
    activateConstraints(list);
}

} // namespace

id paneAccentColor() { return UIColorWithRGBA(0.0, 0.66, 1.0, 1.0); }

void pinToEdges(id view, id container)
{
    // Both views must already share an ancestor, or be parent and child, because UIKit raises an
    // exception when it activates constraints between unrelated views.
    activate({ equal(anchor(view, "topAnchor"), anchor(container, "topAnchor")),
        equal(anchor(view, "bottomAnchor"), anchor(container, "bottomAnchor")),
        equal(anchor(view, "leadingAnchor"), anchor(container, "leadingAnchor")),
        equal(anchor(view, "trailingAnchor"), anchor(container, "trailingAnchor")) });
}

void giveRowGlassAt(id page, id table, id cell, id indexPath, PrismBorders borders)
{
    const long rows = send<long(id, long)>(page, SEL_("tableView:numberOfRowsInSection:"), table, sectionOf(indexPath));
    giveRowGlass(cell, rowOf(indexPath), rows, borders);
}

void addTopBlurBand(id page)
{
    if (objc_getAssociatedObject(page, &kTopBlurBandKey))
        return;
    id view = viewOf(page);
    id band = makePaneMaterialView("overlayFeatherBlur");
    if (!band || !view)
        return;
    addSubview(view, band);
    activate({ equal(anchor(band, "topAnchor"), anchor(view, "topAnchor")),
        equal(anchor(band, "leadingAnchor"), anchor(view, "leadingAnchor")),
        equal(anchor(band, "trailingAnchor"), anchor(view, "trailingAnchor")),
        constraintEqualToConstant(anchor(band, "heightAnchor"), kTopBlurBandHeight) });
    objc_setAssociatedObject(page, &kTopBlurBandKey, band, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
}

void addHeaderLabel(id header, id text, double width)
{
    Ref<Object> label = adopt(
        send<id(CGRect)>(send<id()>(objc_getClass("UILabel"), SEL_("alloc")), SEL_("initWithFrame:"), CGRect {}));
    setTranslatesAutoresizingMaskIntoConstraints(label, false);
    setTextColor(label, labelColor());
    setText(label, text);
    setFont(label, systemFontOfSize(36.0, UIFontWeightBold));
    addSubview(header, label.get());
    activate({ equal(anchor(label, "bottomAnchor"), anchor(header, "topAnchor"), 16),
        equal(anchor(label, "leadingAnchor"), anchor(header, "leadingAnchor"), 16),
        constraintEqualToConstant(anchor(label, "widthAnchor"), width),
        constraintEqualToConstant(anchor(label, "heightAnchor"), 44.0) });
}

} // namespace lumiqa
