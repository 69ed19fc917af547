/*
 * Implements a control that shows a title and an image chosen by its state. Titles, attributed
 * titles, colours and images each sit in a dictionary keyed by state number; setters and state
 * changes end in refreshContent, which copies the current state's entries into a label and an
 * image view made on demand. Layout then measures those two views and centres them side by side. A
 * button can also present a menu in place of its touch up inside actions.
 */
#include "platform/toolkit/UIButton.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ContextMenuPresentation.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>

namespace {

// The button's ivars, looked up by name when the struct is built. Each string must match an entry
// in the ivars list of UIButtonClass, which has to be defined by then.
struct ButtonIvars {
    Ivar type = class_getInstanceVariable(UIButtonClass(), "_buttonType");
    Ivar titleLabel = class_getInstanceVariable(UIButtonClass(), "_titleLabel");
    Ivar imageView = class_getInstanceVariable(UIButtonClass(), "_imageView");
    Ivar titles = class_getInstanceVariable(UIButtonClass(), "_titles");
    Ivar attributedTitles = class_getInstanceVariable(UIButtonClass(), "_attributedTitles");
    Ivar titleColors = class_getInstanceVariable(UIButtonClass(), "_titleColors");
    Ivar images = class_getInstanceVariable(UIButtonClass(), "_images");
    Ivar menu = class_getInstanceVariable(UIButtonClass(), "_menu");
    Ivar menuIsPrimary = class_getInstanceVariable(UIButtonClass(), "_showsMenuAsPrimaryAction");
};

const ButtonIvars& ivars() { return lookedUpOnce<ButtonIvars>(); }

// States are bit masks, and the whole mask is the key: a combination of states has an entry of its
// own, separate from those of its parts.
id stateKey(unsigned long state) { return NSNumberWithLongLong(static_cast<long long>(state)); }

// What the button has for `state` in the table `ivar`, else what it has for the normal state.
id valueForState(id self, Ivar ivar, unsigned long state)
{
    id table = object_getIvar(self, ivar);
    if (!table)
        return nullptr;
    if (id value = objectForKey(table, stateKey(state)))
        return value;
    // The only fallback is to normal. With titles set for normal and selected, a button both
    // selected and highlighted shows the normal title, since no entry matches the combined mask.
    return objectForKey(table, stateKey(UIControlStateNormal));
}

void setValueForState(id self, Ivar ivar, id value, unsigned long state)
{
    id table = object_getIvar(self, ivar);
    // Tables are made on the first set, so a null table means that nothing of this kind was ever
    // given to the button.
    if (!table) {
        table = NSMutableDictionaryNew();
        object_setIvar(self, ivar, table);
    }
    setObjectForKey(table, value, stateKey(state));
}

bool hasAny(id self, Ivar ivar)
{
    id table = object_getIvar(self, ivar);
    return table && countOf(table) > 0;
}

unsigned long currentState(id self) { return send<unsigned long()>(self, SEL_("state")); }

// Answers the title label, making it on the first call. The returned pointer is borrowed: the ivar
// keeps the label alive after the local reference goes.
id makeTitleLabel(id self)
{
    if (id label = object_getIvar(self, ivars().titleLabel))
        return label;
    Ref<Object> label
        = adopt(send<id(CGRect)>(send<id()>(UILabelClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
    setFont(label, UIFontSystem(kButtonTitlePointSize));
    // Stored before addSubview:, so that code run by that message and asking for the label finds
    // this one instead of making a second.
    object_setIvar(self, ivars().titleLabel, label);
    send<void(id)>(self, SEL_("addSubview:"), label.get());
    return label;
}

id makeImageView(id self)
{
    if (id imageView = object_getIvar(self, ivars().imageView))
        return imageView;
    // Found by name at run time. When no such class is registered the answer is null, so callers
    // must allow for a button without an image view.
    Class imageViewClass = objc_getClass("UIImageView");
    if (!imageViewClass)
        return nullptr;
    Ref<Object> imageView
        = adopt(send<id(CGRect)>(send<id()>(imageViewClass, SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
    // Keeps the image view from taking touches that are meant for the button under it.
    send<void(bool)>(imageView, SEL_("setUserInteractionEnabled:"), false);
    object_setIvar(self, ivars().imageView, imageView);
    send<void(id)>(self, SEL_("addSubview:"), imageView.get());
    return imageView;
}

id currentTitle(id self, SEL) { return valueForState(self, ivars().titles, currentState(self)); }
id currentAttributedTitle(id self, SEL) { return valueForState(self, ivars().attributedTitles, currentState(self)); }
id currentImage(id self, SEL) { return valueForState(self, ivars().images, currentState(self)); }
// Tries the colour for the state, then the one for normal, both through valueForState. With
// neither, a custom button gets white and any other type its tint.
id titleColorForState(id self, SEL, unsigned long state)
{
    if (id color = valueForState(self, ivars().titleColors, state))
        return color;
    if (object_ivarStorage<long>(self, ivars().type) == UIButtonTypeCustom)
        return whiteColor();
    return tintColorOf(self);
}
id currentTitleColor(id self, SEL) { return titleColorForState(self, nullptr, currentState(self)); }

// Shows what the current state has in the title label and the image view.
void refreshContent(id self)
{
    // A button that never had a title gets no label here. Once the label exists it is refreshed
    // even with nothing to show, which clears a title that no longer applies.
    if (object_getIvar(self, ivars().titleLabel) || hasAny(self, ivars().titles)
        || hasAny(self, ivars().attributedTitles)) {
        id label = makeTitleLabel(self);
        // Attributed titles win as a group. One set only for normal still hides a plain title set
        // for highlighted, because the fallback to normal happens before plain titles are asked
        // for.
        if (id attributed = send<id()>(self, SEL_("currentAttributedTitle")))
            setAttributedText(label, attributed);
        else
            setText(label, send<id()>(self, SEL_("currentTitle")));
        setTextColor(label, send<id()>(self, SEL_("currentTitleColor")));
    }
    if (object_getIvar(self, ivars().imageView) || hasAny(self, ivars().images))
        setImage(makeImageView(self), send<id()>(self, SEL_("currentImage")));
}

id buttonWithType(id cls, SEL, long type)
{
    id button = send<id(CGRect)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero);
    // The type is written after initWithFrame: returns, so a subclass's initialiser cannot read it
    // yet. The check guards the direct write into the object's storage.
    if (button)
        object_ivarStorage<long>(button, ivars().type) = type;
    return objc_autorelease(button);
}
long buttonType(id self, SEL) { return object_ivarStorage<long>(self, ivars().type); }

// Asking creates the label if need be. Text or colour set straight on it lasts only until the next
// refreshContent, which writes both again from the tables.
id titleLabel(id self, SEL) { return makeTitleLabel(self); }
id imageView(id self, SEL) { return makeImageView(self); }

void setTitle(id self, SEL, id title, unsigned long state)
{
    // Copied so that a mutable string changed later by the caller does not alter the stored title.
    // Colours and images are stored as they are given.
    Ref<Object> copied = adopt(send<id()>(title, SEL_("copy")));
    setValueForState(self, ivars().titles, copied, state);
    refreshContent(self);
}
id titleForState(id self, SEL, unsigned long state) { return valueForState(self, ivars().titles, state); }

void setAttributedTitle(id self, SEL, id title, unsigned long state)
{
    Ref<Object> copied = adopt(send<id()>(title, SEL_("copy")));
    setValueForState(self, ivars().attributedTitles, copied, state);
    refreshContent(self);
}
id attributedTitleForState(id self, SEL, unsigned long state)
{
    return valueForState(self, ivars().attributedTitles, state);
}

void setTitleColor(id self, SEL, id color, unsigned long state)
{
    setValueForState(self, ivars().titleColors, color, state);
    refreshContent(self);
}

void setImage(id self, SEL, id image, unsigned long state)
{
    setValueForState(self, ivars().images, image, state);
    refreshContent(self);
}
id imageForState(id self, SEL, unsigned long state) { return valueForState(self, ivars().images, state); }

void setHighlighted(id self, SEL _cmd, bool highlighted)
{
    // The superclass goes first: refreshContent reads the state message, which must already
    // reflect the new value. The selected and enabled setters keep the same order.
    sendSuper<void(bool)>(UIButtonClass(), self, _cmd, highlighted);
    refreshContent(self);
}
void setSelected(id self, SEL _cmd, bool selected)
{
    sendSuper<void(bool)>(UIButtonClass(), self, _cmd, selected);
    refreshContent(self);
}
void setEnabled(id self, SEL _cmd, bool enabled)
{
    sendSuper<void(bool)>(UIButtonClass(), self, _cmd, enabled);
    refreshContent(self);
}

// A title drawn in the tint follows it when the tint the button inherits changes.
void tintColorDidChange(id self, SEL _cmd)
{
    sendSuper<void()>(UIButtonClass(), self, _cmd);
    refreshContent(self);
}

id menu(id self, SEL) { return object_getIvar(self, ivars().menu); }
void setMenu(id self, SEL, id menu) { object_setIvar(self, ivars().menu, menu); }
bool showsMenuAsPrimaryAction(id self, SEL) { return object_ivarStorage<bool>(self, ivars().menuIsPrimary); }
void setShowsMenuAsPrimaryAction(id self, SEL, bool shows)
{
    object_ivarStorage<bool>(self, ivars().menuIsPrimary) = shows;
}

// A button whose menu is its primary action presents the menu for the touch up inside, and
// sends the rest of the events as any control does.
void sendActionsForEvents(id self, SEL _cmd, unsigned long events, id event)
{
    id shown = send<id()>(self, SEL_("menu"));
    if ((events & UIControlEventTouchUpInside) && shown && send<bool()>(self, SEL_("showsMenuAsPrimaryAction"))) {
        // Clearing the bit keeps the superclass from also sending the touch up inside actions. If
        // it was the only event, the mask is now 0 and the superclass is not called at all.
        events &= ~static_cast<unsigned long>(UIControlEventTouchUpInside);
        device::presentContextMenu(shown, self, send<CGRect()>(self, SEL_("bounds")), nullptr, nullptr);
    }
    if (events)
        sendSuper<void(unsigned long, id)>(UIButtonClass(), self, _cmd, events, event);
}

struct ContentSizes {
    CGSize image;
    CGSize title;
};

// Measures the image and the title, reading the ivars directly because the accessors would create
// the views. The title is measured against the whole of `fitting`, with no room taken off for the
// image.
ContentSizes contentSizes(id self, CGSize fitting)
{
    ContentSizes sizes;
    id imageView = object_getIvar(self, ivars().imageView);
    if (id image = imageOf(imageView))
        sizes.image = send<CGSize()>(image, SEL_("size"));
    id label = object_getIvar(self, ivars().titleLabel);
    if (labelTextOf(label))
        sizes.title = sizeThatFits(label, fitting);
    return sizes;
}

// Widths add up and the taller part sets the height: a 20 by 20 image beside a 50 by 18 title
// gives 70 by 20.
CGSize sizeThatFits(id self, SEL, CGSize fitting)
{
    const ContentSizes sizes = contentSizes(self, fitting);
    return CGSizeMake(sizes.image.width + sizes.title.width, std::max(sizes.image.height, sizes.title.height));
}

// Skips a view that was never made and leaves one that is already last where it is.
void bringToFrontIfNeeded(id self, id subview)
{
    if (subview && lastObjectOf(send<id()>(self, SEL_("subviews"))) != subview)
        bringSubviewToFront(self, subview);
}

void layoutSubviews(id self, SEL _cmd)
{
    sendSuper<void()>(UIButtonClass(), self, _cmd);
    const CGRect bounds = send<CGRect()>(self, SEL_("bounds"));
    ContentSizes sizes = contentSizes(self, bounds.size);
    // The title yields to the image. In a button 100 wide with a 20 wide image, a 120 wide title
    // is cut to 80; the inner max keeps the width from going negative when the image alone is too
    // wide.
    sizes.title.width = std::min(sizes.title.width, std::max(0.0, bounds.size.width - sizes.image.width));
    // Centres the pair as one block: 100 wide with a 20 wide image and a 50 wide title puts the
    // image at 15 and the title at 35. Bounds' origin is added because subview frames are in the
    // button's own coordinates.
    const double left = bounds.origin.x + (bounds.size.width - sizes.image.width - sizes.title.width) / 2;
    auto centredY = [&](double height) { return bounds.origin.y + (bounds.size.height - height) / 2; };

    id imageView = object_getIvar(self, ivars().imageView);
    id label = object_getIvar(self, ivars().titleLabel);
    send<void(CGRect)>(imageView, SEL_("setFrame:"),
        CGRectMake(left, centredY(sizes.image.height), sizes.image.width, sizes.image.height));
    send<void(CGRect)>(label, SEL_("setFrame:"),
        CGRectMake(left + sizes.image.width, centredY(sizes.title.height), sizes.title.width, sizes.title.height));
    // The content stays above views added to the button later, such as a backdrop.
    bringToFrontIfNeeded(self, imageView);
    // Raised after the image view, so the label ends up topmost of the two.
    bringToFrontIfNeeded(self, label);
}

} // namespace

Class UIButtonClass()
{
    // Runs once, and UIControlClass() is evaluated within it, so the superclass is defined first.
    // Methods here that call sendSuper pass UIButtonClass(), which makes the lookup start above
    // this class even for a subclass's instance.
    static Class cls = defineClass({
        .name = "UIButton",
        .superclass = UIControlClass(),
        .ivars = {
            scalarIvar<long>("_buttonType"),
            objectIvar("_titleLabel"),
            objectIvar("_imageView"),
            objectIvar("_titles"),
            objectIvar("_attributedTitles"),
            objectIvar("_titleColors"),
            objectIvar("_images"),
            objectIvar("_menu"),
            scalarIvar<bool>("_showsMenuAsPrimaryAction"),
        },
        .methods = {
            { "buttonType", buttonType },
            { "titleLabel", titleLabel },
            { "imageView", imageView },
            { "setTitle:forState:", setTitle },
            { "titleForState:", titleForState },
            { "setAttributedTitle:forState:", setAttributedTitle },
            { "attributedTitleForState:", attributedTitleForState },
            { "setTitleColor:forState:", setTitleColor },
            { "titleColorForState:", titleColorForState },
            { "tintColorDidChange", tintColorDidChange },
            { "setImage:forState:", setImage },
            { "imageForState:", imageForState },
            { "currentTitle", currentTitle },
            { "currentAttributedTitle", currentAttributedTitle },
            { "currentTitleColor", currentTitleColor },
            { "currentImage", currentImage },
            { "setHighlighted:", setHighlighted },
            { "setSelected:", setSelected },
            { "setEnabled:", setEnabled },
            { "menu", menu },
            { "setMenu:", setMenu },
            { "showsMenuAsPrimaryAction", showsMenuAsPrimaryAction },
            { "setShowsMenuAsPrimaryAction:", setShowsMenuAsPrimaryAction },
            { "_sendActionsForEvents:withEvent:", sendActionsForEvents },
            { "sizeThatFits:", sizeThatFits },
            { "layoutSubviews", layoutSubviews },
        },
        .classMethods = {
            { "buttonWithType:", buttonWithType },
        },
    });
    return cls;
}
