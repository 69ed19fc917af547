#include "prefs/pages/PaneGlass.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIFont.h"

#include <string_view>
#include <vector>

namespace lumiqa {

namespace {

constexpr const char* kRecipeBundlePath = "/System/Library/PrivateFrameworks/SpringBoardFoundation.framework";
constexpr double kRowCornerRadius = 12;
constexpr double kTopBlurBandHeight = 140;

// The corner bits of a layer's maskedCorners.
constexpr unsigned long kAllCorners = 15;
constexpr unsigned long kTopCorners = 3;
constexpr unsigned long kBottomCorners = 12;

// Keys of the glass a cell or page was given, held as associated objects.
constexpr char kRowGlassKey = 0;
constexpr char kTopBlurBandKey = 0;

id anchor(id view, const char* name) { return send<id()>(view, sel(name)); }
id equal(id first, id second, double constant = 0)
{
    return send<id(id, double)>(first, SEL_("constraintEqualToAnchor:constant:"), second, constant);
}
void activate(const std::vector<id>& constraints)
{
    id list = NSMutableArrayNew();
    for (id constraint : constraints)
        send<void(id)>(list, SEL_("addObject:"), constraint);
    send<void(id)>(objc_getClass("NSLayoutConstraint"), SEL_("activateConstraints:"), list);
}

void removePrismBorders(id material)
{
    id sublayers = send<id()>(send<id()>(material, SEL_("layer")), SEL_("sublayers"));
    const Ref<Object> kept(send<id()>(sublayers, SEL_("copy")));
    const long long count = send<long long()>(kept.get(), SEL_("count"));
    for (long long index = 0; index < count; ++index) {
        id sublayer = send<id(long long)>(kept.get(), SEL_("objectAtIndex:"), index);
        if (NSStringView(send<id()>(sublayer, SEL_("name"))) == "iOS26PrismBorder")
            send<void()>(sublayer, SEL_("removeFromSuperlayer"));
    }
}

void clipContinuously(id view)
{
    id layer = send<id()>(view, SEL_("layer"));
    send<void(bool)>(layer, SEL_("setMasksToBounds:"), true);
    send<void(bool)>(layer, SEL_("setContinuousCorners:"), true);
}

// The row corner rule: the outer corners of a section are rounded, rows between are square.
void shapeRowGlass(id glass, long row, long rows)
{
    id layer = send<id()>(glass, SEL_("layer"));
    unsigned long corners = 0;
    if (rows == 1)
        corners = kAllCorners;
    else if (row == 0)
        corners = kTopCorners;
    else if (row == rows - 1)
        corners = kBottomCorners;
    send<void(double)>(layer, SEL_("setCornerRadius:"), corners ? kRowCornerRadius : 0);
    if (corners)
        send<void(unsigned long)>(layer, SEL_("setMaskedCorners:"), corners);
}

} // namespace

id paneAccentColor() { return UIColorWithRGBA(0.0, 0.66, 1.0, 1.0); }

id paneMaterialView(const char* recipe)
{
    id bundle = send<id(id)>(objc_getClass("NSBundle"), SEL_("bundleWithPath:"), NSStr(kRecipeBundlePath));
    id material = send<id(id, id, unsigned long, double, id)>(objc_getClass("MTMaterialView"),
        SEL_("materialViewWithRecipeNamed:inBundle:options:initialWeighting:scaleAdjustment:"), NSStr(recipe), bundle,
        0UL, 0.5, nullptr);
    send<void(bool)>(material, SEL_("setTranslatesAutoresizingMaskIntoConstraints:"), false);
    return material;
}

void pinToEdges(id view, id container)
{
    activate({ equal(anchor(view, "topAnchor"), anchor(container, "topAnchor")),
        equal(anchor(view, "bottomAnchor"), anchor(container, "bottomAnchor")),
        equal(anchor(view, "leadingAnchor"), anchor(container, "leadingAnchor")),
        equal(anchor(view, "trailingAnchor"), anchor(container, "trailingAnchor")) });
}

void giveRowGlass(id page, id table, id cell, id indexPath, PrismBorder prismBorder)
{
    if (!cell)
        return;
    id glass = objc_getAssociatedObject(cell, &kRowGlassKey);
    if (!glass) {
        glass = paneMaterialView("modules");
        if (!glass)
            return;
        clipContinuously(glass);
        if (prismBorder == PrismBorder::Remove)
            removePrismBorders(glass);
        send<void(id, long)>(cell, SEL_("insertSubview:atIndex:"), glass, 0L);
        pinToEdges(glass, cell);
        objc_setAssociatedObject(cell, &kRowGlassKey, glass, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    }
    const long section = send<long()>(indexPath, SEL_("section"));
    const long rows = send<long(id, long)>(page, SEL_("tableView:numberOfRowsInSection:"), table, section);
    shapeRowGlass(glass, send<long()>(indexPath, SEL_("row")), rows);
}

void addTopBlurBand(id page)
{
    if (objc_getAssociatedObject(page, &kTopBlurBandKey))
        return;
    id view = send<id()>(page, SEL_("view"));
    id band = paneMaterialView("overlayFeatherBlur");
    if (!band || !view)
        return;
    send<void(id)>(view, SEL_("addSubview:"), band);
    activate({ equal(anchor(band, "topAnchor"), anchor(view, "topAnchor")),
        equal(anchor(band, "leadingAnchor"), anchor(view, "leadingAnchor")),
        equal(anchor(band, "trailingAnchor"), anchor(view, "trailingAnchor")),
        send<id(double)>(anchor(band, "heightAnchor"), SEL_("constraintEqualToConstant:"), kTopBlurBandHeight) });
    objc_setAssociatedObject(page, &kTopBlurBandKey, band, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
}

void addHeaderLabel(id header, id text, double width)
{
    Ref<Object> label = adopt(send<id(CGRect)>(
        send<id()>(objc_getClass("UILabel"), SEL_("alloc")), SEL_("initWithFrame:"), CGRect {}));
    send<void(bool)>(label, SEL_("setTranslatesAutoresizingMaskIntoConstraints:"), false);
    send<void(id)>(label, SEL_("setTextColor:"), send<id()>(objc_getClass("UIColor"), SEL_("labelColor")));
    send<void(id)>(label, SEL_("setText:"), text);
    send<void(id)>(label, SEL_("setFont:"),
        send<id(double, double)>(objc_getClass("UIFont"), SEL_("systemFontOfSize:weight:"), 36.0, UIFontWeightBold));
    send<void(id)>(header, SEL_("addSubview:"), label.get());
    activate({ equal(anchor(label, "bottomAnchor"), anchor(header, "topAnchor"), 16),
        equal(anchor(label, "leadingAnchor"), anchor(header, "leadingAnchor"), 16),
        send<id(double)>(anchor(label, "widthAnchor"), SEL_("constraintEqualToConstant:"), width),
        send<id(double)>(anchor(label, "heightAnchor"), SEL_("constraintEqualToConstant:"), 44.0) });
}

} // namespace lumiqa
