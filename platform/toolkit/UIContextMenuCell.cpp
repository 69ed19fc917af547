/*
 * Defines the control used as one row of a context menu: a title label and an image view that
 * mirror a menu element. Setting the element copies its title and image into the two subviews and
 * asks for layout, which places them from the cell's current bounds. A tap is reported as an
 * action without a fixed target, so the cell knows nothing of the menu that handles it.
 */
#include "platform/toolkit/UIContextMenuCell.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ContextMenuParts.h"

#include <algorithm>

namespace {

// Used at both ends of the cell and as the gap between title and symbol.
constexpr double kInset = 16;
constexpr double kSymbolSide = 20;

struct CellIvars {
    Ivar element = class_getInstanceVariable(UIContextMenuCellClass(), "_element");
    Ivar titleLabel = class_getInstanceVariable(UIContextMenuCellClass(), "_titleLabel");
    Ivar imageView = class_getInstanceVariable(UIContextMenuCellClass(), "_imageView");
};

const CellIvars& ivars() { return lookedUpOnce<CellIvars>(); }

id initWithFrame(id self, SEL _cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UIContextMenuCellClass(), self, _cmd, frame);
    if (!self)
        return nullptr;
    Ref<Object> label = device::makeMenuView(UILabelClass());
    // The local reference ends with this function; the instance variable and the superview are
    // what the cell relies on afterwards.
    object_setIvar(self, ivars().titleLabel, label.get());
    send<void(id)>(self, SEL_("addSubview:"), label.get());
    Ref<Object> imageView = device::makeMenuView(UIImageViewClass());
    send<void(long)>(imageView, SEL_("setContentMode:"), long { UIViewContentModeScaleAspectFit });
    object_setIvar(self, ivars().imageView, imageView.get());
    send<void(id)>(self, SEL_("addSubview:"), imageView.get());
    // With a null target the action follows UIControl's convention of going up the responder
    // chain, so an object above the cell has to answer this selector.
    addTarget(self, nullptr, SEL_("_contextMenuCellTapped:"), static_cast<unsigned long>(UIControlEventTouchUpInside));
    return self;
}

id element(id self, SEL) { return object_getIvar(self, ivars().element); }
void setElement(id self, SEL, id element)
{
    // The texts are read from the element at this moment. Changes made to it later show only when
    // it is set again.
    object_setIvar(self, ivars().element, element);
    setText(object_getIvar(self, ivars().titleLabel), titleOf(element));
    setImage(object_getIvar(self, ivars().imageView), imageOf(element));
    send<void()>(self, SEL_("setNeedsLayout"));
}

id titleLabel(id self, SEL) { return object_getIvar(self, ivars().titleLabel); }
id imageView(id self, SEL) { return object_getIvar(self, ivars().imageView); }

// The title from the leading inset up to the symbol, the symbol centred at the trailing end.
void layoutSubviews(id self, SEL _cmd)
{
    // The superclass lays out first, so the frames set below are the ones that stand.
    sendSuper<void()>(UIContextMenuCellClass(), self, _cmd);
    const CGRect bounds = send<CGRect()>(self, SEL_("bounds"));
    // In a cell of 250 by 44 the symbol is at x 214, y 12, and the title runs from 16 for 182
    // points, ending 16 before the symbol.
    const double symbolX = bounds.size.width - kInset - kSymbolSide;
    send<void(CGRect)>(imageView(self, nullptr), SEL_("setFrame:"),
        CGRectMake(symbolX, (bounds.size.height - kSymbolSide) / 2, kSymbolSide, kSymbolSide));
    // The width would turn negative in a cell narrower than 68 points, so it stops at zero.
    send<void(CGRect)>(titleLabel(self, nullptr), SEL_("setFrame:"),
        CGRectMake(kInset, 0, std::max(0.0, symbolX - 2 * kInset), bounds.size.height));
}

} // namespace

Class UIContextMenuCellClass()
{
    static Class cls = defineClass({
        .name = "_UIContextMenuCell",
        .superclass = UIControlClass(),
        .ivars = { objectIvar("_element"), objectIvar("_titleLabel"), objectIvar("_imageView") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "element", element },
            { "setElement:", setElement },
            { "titleLabel", titleLabel },
            { "imageView", imageView },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
