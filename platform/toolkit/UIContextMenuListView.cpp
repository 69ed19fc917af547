#include "platform/toolkit/UIContextMenuListView.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIContextMenuCell.h"
#include "platform/toolkit/UIContextMenuHeaderView.h"
#include "platform/toolkit/UIContextMenuScrollGestureRecognizer.h"
#include "platform/toolkit/UIContextMenuSubmenuTitleView.h"
#include "platform/toolkit/UIGestureRecognizer.h"
#include "platform/toolkit/UIMenu.h"
#include "platform/toolkit/UIMenuElement.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ContextMenuParts.h"
#include "platform/toolkit/internal/ObjectArrays.h"

#include <algorithm>
#include <vector>

namespace {

// Masked corners: 1 top left, 2 top right, 4 bottom left, 8 bottom right.
constexpr unsigned long kTopCorners = 1 | 2;
constexpr unsigned long kBottomCorners = 4 | 8;
constexpr unsigned long kAllCorners = kTopCorners | kBottomCorners;

struct ListIvars {
    Ivar shadowView = class_getInstanceVariable(UIContextMenuListViewClass(), "_shadowView");
    Ivar backgroundView = class_getInstanceVariable(UIContextMenuListViewClass(), "_backgroundView");
    Ivar headerView = class_getInstanceVariable(UIContextMenuListViewClass(), "_headerView");
    Ivar submenuTitleView = class_getInstanceVariable(UIContextMenuListViewClass(), "_submenuTitleView");
    Ivar cells = class_getInstanceVariable(UIContextMenuListViewClass(), "_cells");
    Ivar menu = class_getInstanceVariable(UIContextMenuListViewClass(), "_displayedMenu");
    Ivar rowsView = class_getInstanceVariable(UIContextMenuListViewClass(), "_rowsView");
    Ivar scrollRecognizer = class_getInstanceVariable(UIContextMenuListViewClass(), "_scrollRecognizer");
    Ivar scrollOffset = class_getInstanceVariable(UIContextMenuListViewClass(), "_scrollOffset");
    Ivar dragStartOffset = class_getInstanceVariable(UIContextMenuListViewClass(), "_dragStartOffset");
};

const ListIvars& ivars() { return lookedUpOnce<ListIvars>(); }

id initWithFrame(id self, SEL _cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UIContextMenuListViewClass(), self, _cmd, frame);
    if (!self)
        return nullptr;
    Ref<Object> shadow = device::makeMenuView(UIViewClass());
    id shadowLayer = send<id()>(shadow, SEL_("layer"));
    setShadowOpacity(shadowLayer, 0.2F);
    setShadowRadius(shadowLayer, 30);
    setShadowOffset(shadowLayer, CGSizeMake(0, 10));
    object_setIvar(self, ivars().shadowView, shadow.get());
    send<void(id)>(self, SEL_("addSubview:"), shadow.get());

    Ref<Object> background = device::makeMenuMaterialView();
    send<void(double)>(send<id()>(background, SEL_("layer")), SEL_("setCornerRadius:"), kContextMenuCornerRadius);
    send<void(bool)>(background, SEL_("setClipsToBounds:"), true);
    object_setIvar(self, ivars().backgroundView, background.get());
    send<void(id)>(self, SEL_("addSubview:"), background.get());

    // The rows scroll inside a view of their own, which cuts them off at the list's edge (the
    // shadow, outside it, stays whole).
    Ref<Object> rows = device::makeMenuView(UIViewClass());
    send<void(bool)>(rows, SEL_("setClipsToBounds:"), true);
    send<void(double)>(send<id()>(rows, SEL_("layer")), SEL_("setCornerRadius:"), kContextMenuCornerRadius);
    object_setIvar(self, ivars().rowsView, rows.get());
    send<void(id)>(self, SEL_("addSubview:"), rows.get());
    Ref<Object> scroll = adopt(send<id(id, SEL)>(send<id()>(UIContextMenuScrollGestureRecognizerClass(), SEL_("alloc")),
        SEL_("initWithTarget:action:"), self, SEL_("_scrollRecognized:")));
    object_setIvar(self, ivars().scrollRecognizer, scroll.get());
    addGestureRecognizer(self, scroll.get());
    return self;
}

id shadowView(id self, SEL) { return object_getIvar(self, ivars().shadowView); }
id backgroundView(id self, SEL) { return object_getIvar(self, ivars().backgroundView); }
id headerView(id self, SEL) { return object_getIvar(self, ivars().headerView); }
id submenuTitleView(id self, SEL) { return object_getIvar(self, ivars().submenuTitleView); }
id displayedMenu(id self, SEL) { return object_getIvar(self, ivars().menu); }
id rowsView(id self, SEL) { return object_getIvar(self, ivars().rowsView); }
id cells(id self, SEL)
{
    id list = object_getIvar(self, ivars().cells);
    return list ? objc_autorelease(send<id()>(list, SEL_("copy"))) : device::arrayOfObjects({});
}

bool isInlineMenu(id element)
{
    // The class is tested first because the elements can be plain actions, and only a menu is
    // asked for its options. The options are a bit mask, so other bits may be set as well.
    return object_isKindOfClass(element, UIMenuClass())
        && (send<unsigned long()>(element, SEL_("options")) & UIMenuOptionsDisplayInline);
}

// The elements that get a row: the menu's children, with those of an inline submenu in its place.
std::vector<Ref<Object>> rowElements(id menu)
{
    std::vector<Ref<Object>> rows;
    for (const Ref<Object>& child : device::objectsOfArray(send<id()>(menu, SEL_("children")))) {
        if (isInlineMenu(child)) {
            // Only one level is opened up: children A, inline menu (B, C) and D give the rows A,
            // B, C, D, while an inline menu found inside that inline menu is added as a single
            // element.
            for (const Ref<Object>& inlined : device::objectsOfArray(send<id()>(child, SEL_("children"))))
                rows.push_back(inlined);
        } else {
            rows.push_back(child);
        }
    }
    return rows;
}

// Takes the view in `ivar` out of the list and forgets it.
void dropStrip(id self, Ivar ivar)
{
    send<void()>(object_getIvar(self, ivar), SEL_("removeFromSuperview"));
    object_setIvar(self, ivar, nullptr);
}

// A title strip showing `title`, configured with the menu's material group, kept in `ivar`.
void addStrip(id self, Ivar ivar, Class cls, id title)
{
    Ref<Object> strip = device::makeMenuView(cls);
    id titleStrip = cls == UIContextMenuHeaderViewClass() ? send<id()>(strip, SEL_("titleView")) : strip.get();
    setText(titleLabelOf(titleStrip), title);
    send<void(id)>(titleStrip, SEL_("setBackgroundMaterialGroupName:"), NSStr(kContextMenuMaterialGroupName));
    // The strip tops the list, so it takes the list's upper corners.
    id layer = send<id()>(strip, SEL_("layer"));
    send<void(double)>(layer, SEL_("setCornerRadius:"), kContextMenuCornerRadius);
    setMaskedCorners(layer, kTopCorners);
    send<void(bool)>(layer, SEL_("setMasksToBounds:"), true);
    object_setIvar(self, ivar, strip.get());
    send<void(id)>(self, SEL_("addSubview:"), strip.get());
}

void displayMenu(id self, SEL, id menu, bool asSubmenu)
{
    const Ref<Object> keep(menu);
    dropStrip(self, ivars().headerView);
    dropStrip(self, ivars().submenuTitleView);
    for (const Ref<Object>& cell : device::objectsOfArray(object_getIvar(self, ivars().cells)))
        send<void()>(cell, SEL_("removeFromSuperview"));
    object_setIvar(self, ivars().menu, menu);
    object_ivarStorage<double>(self, ivars().scrollOffset) = 0; // a menu shown anew starts at its top

    id title = titleOf(menu);
    if (asSubmenu)
        addStrip(self, ivars().submenuTitleView, UIContextMenuSubmenuTitleViewClass(), title);
    else if (send<long long()>(title, SEL_("length")) > 0)
        addStrip(self, ivars().headerView, UIContextMenuHeaderViewClass(), title);

    id cellList = NSMutableArrayNew();
    object_setIvar(self, ivars().cells, cellList);
    for (const Ref<Object>& element : rowElements(menu)) {
        if (!object_isKindOfClass(element, UIMenuElementClass()))
            continue;
        Ref<Object> cell = device::makeMenuView(UIContextMenuCellClass());
        send<void(id)>(cell, SEL_("setElement:"), element.get());
        addObject(cellList, cell.get());
        send<void(id)>(rowsView(self, nullptr), SEL_("addSubview:"), cell.get());
    }
    send<void()>(self, SEL_("setNeedsLayout"));
}

double stripHeight(id self)
{
    return object_getIvar(self, ivars().headerView) || object_getIvar(self, ivars().submenuTitleView)
        ? kContextMenuTitleHeight
        : 0;
}

double rowsHeight(id self)
{
    return static_cast<double>(device::objectsOfArray(object_getIvar(self, ivars().cells)).size())
        * kContextMenuRowHeight;
}

CGSize sizeThatFits(id self, SEL, CGSize)
{
    return CGSizeMake(kContextMenuWidth, stripHeight(self) + rowsHeight(self));
}

// How far the rows can scroll: what of them the list's height leaves out.
double maximumScrollOffset(id self, SEL)
{
    const double shown = send<CGRect()>(self, SEL_("bounds")).size.height - stripHeight(self);
    return std::max(0.0, rowsHeight(self) - shown);
}

double scrollOffset(id self, SEL) { return object_ivarStorage<double>(self, ivars().scrollOffset); }
void setScrollOffset(id self, SEL, double offset)
{
    object_ivarStorage<double>(self, ivars().scrollOffset)
        = std::clamp(offset, 0.0, send<double()>(self, SEL_("maximumScrollOffset")));
    send<void()>(self, SEL_("setNeedsLayout"));
    send<void()>(self, SEL_("layoutIfNeeded"));
}

// The rows follow the finger from where they were when it came down.
void scrollRecognized(id self, SEL, id recognizer)
{
    const long state = send<long()>(recognizer, SEL_("state"));
    double& start = object_ivarStorage<double>(self, ivars().dragStartOffset);
    if (state == UIGestureRecognizerStateBegan)
        start = scrollOffset(self, nullptr);
    if (state == UIGestureRecognizerStateBegan || state == UIGestureRecognizerStateChanged)
        send<void(double)>(self, SEL_("setScrollOffset:"), start - send<double()>(recognizer, SEL_("translation")));
}

// The scroll drag begins only when there is something to scroll to.
bool gestureRecognizerShouldBegin(id self, SEL _cmd, id recognizer)
{
    if (recognizer == object_getIvar(self, ivars().scrollRecognizer))
        return send<double()>(self, SEL_("maximumScrollOffset")) > 0;
    return sendSuper<bool(id)>(UIContextMenuListViewClass(), self, _cmd, recognizer);
}

void layoutSubviews(id self, SEL)
{
    const CGRect bounds = send<CGRect()>(self, SEL_("bounds"));
    send<void(CGRect)>(shadowView(self, nullptr), SEL_("setFrame:"), bounds);
    send<void(CGRect)>(backgroundView(self, nullptr), SEL_("setFrame:"), bounds);
    const double strip = stripHeight(self);
    for (Ivar ivar : { ivars().headerView, ivars().submenuTitleView })
        send<void(CGRect)>(object_getIvar(self, ivar), SEL_("setFrame:"), CGRectMake(0, 0, bounds.size.width, strip));
    id rows = rowsView(self, nullptr);
    send<void(CGRect)>(
        rows, SEL_("setFrame:"), CGRectMake(0, strip, bounds.size.width, std::max(0.0, bounds.size.height - strip)));
    // The rows are cut off along the list's rounded corners, below the strip where there is one.
    setMaskedCorners(send<id()>(rows, SEL_("layer")), strip > 0 ? kBottomCorners : kAllCorners);
    // A list made shorter keeps its rows' offset within what it can scroll.
    double& offset = object_ivarStorage<double>(self, ivars().scrollOffset);
    offset = std::min(offset, maximumScrollOffset(self, nullptr));
    double y = -offset;
    for (const Ref<Object>& cell : device::objectsOfArray(object_getIvar(self, ivars().cells))) {
        send<void(CGRect)>(cell, SEL_("setFrame:"), CGRectMake(0, y, bounds.size.width, kContextMenuRowHeight));
        y += kContextMenuRowHeight;
    }
}

} // namespace

Class UIContextMenuListViewClass()
{
    static Class cls = defineClass({
        .name = "_UIContextMenuListView",
        .superclass = UIViewClass(),
        .ivars = {
            objectIvar("_shadowView"),
            objectIvar("_backgroundView"),
            objectIvar("_headerView"),
            objectIvar("_submenuTitleView"),
            objectIvar("_cells"),
            objectIvar("_displayedMenu"),
            objectIvar("_rowsView"),
            objectIvar("_scrollRecognizer"),
            scalarIvar<double>("_scrollOffset"),
            scalarIvar<double>("_dragStartOffset"),
        },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "shadowView", shadowView },
            { "backgroundView", backgroundView },
            { "headerView", headerView },
            { "submenuTitleView", submenuTitleView },
            { "cells", cells },
            { "displayedMenu", displayedMenu },
            { "rowsView", rowsView },
            { "scrollOffset", scrollOffset },
            { "setScrollOffset:", setScrollOffset },
            { "maximumScrollOffset", maximumScrollOffset },
            { "_scrollRecognized:", scrollRecognized },
            { "gestureRecognizerShouldBegin:", gestureRecognizerShouldBegin },
            { "_displayMenu:asSubmenu:", displayMenu },
            { "sizeThatFits:", sizeThatFits },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
