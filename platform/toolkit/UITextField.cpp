/*
 * Keeps a text field's values in ivars and mirrors them into one child label. The setters store a
 * value and then run refreshDisplay, which rebuilds the label's font, text and colour from the
 * field's own getters, so the label holds no state that must be kept in step by hand. The getters
 * are reached by messages there, so a subclass that overrides one changes what is shown. The label
 * and the font have to be stored before the first refresh, and layoutSubviews later gives the
 * label its size.
 */
#include "platform/toolkit/UITextField.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/internal/OwnedIvar.h"

#include <string>
#include <string_view>

namespace {

// The strings must match the ivar names in UITextFieldClass below. Calling UITextFieldClass() in
// the initialisers defines the class before the first lookup.
struct TextFieldIvars {
    Ivar text = class_getInstanceVariable(UITextFieldClass(), "_text");
    Ivar placeholder = class_getInstanceVariable(UITextFieldClass(), "_placeholder");
    Ivar font = class_getInstanceVariable(UITextFieldClass(), "_font");
    Ivar textColor = class_getInstanceVariable(UITextFieldClass(), "_textColor");
    Ivar secure = class_getInstanceVariable(UITextFieldClass(), "_secureTextEntry");
    Ivar label = class_getInstanceVariable(UITextFieldClass(), "_displayLabel");
};

const TextFieldIvars& ivars() { return lookedUpOnce<TextFieldIvars>(); }

id defaultFont() { return UIFontSystem(kTextFieldDefaultPointSize); }

// One bullet per character (code point) of `text`.
std::string bulletsFor(std::string_view text)
{
    std::string bullets;
    for (const char byte : text) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character, so it adds no bullet. For
        // "aé" the bytes are 61, C3 and A9: 61 and C3 count, A9 & C0 gives 80 and is skipped,
        // which leaves two bullets.
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            bullets += "\u2022";
    }
    return bullets;
}

// Shows the text, its bullets or the placeholder in the display label.
void refreshDisplay(id self)
{
    id label = object_getIvar(self, ivars().label);
    // Set ahead of the branch, so the placeholder and the text share the font.
    send<void(id)>(label, SEL_("setFont:"), send<id()>(self, SEL_("font")));
    const std::string_view text = NSStringView(send<id()>(self, SEL_("text")));
    // Tests the text itself, so an empty secure field shows its placeholder and not an empty row
    // of bullets.
    if (text.empty()) {
        send<void(id)>(label, SEL_("setText:"), send<id()>(self, SEL_("placeholder")));
        send<void(id)>(label, SEL_("setTextColor:"), send<id()>(objc_getClass("UIColor"), SEL_("systemGrayColor")));
        return;
    }
    const bool secure = send<bool()>(self, SEL_("isSecureTextEntry"));
    send<void(id)>(label, SEL_("setText:"), secure ? NSStr(bulletsFor(text)) : send<id()>(self, SEL_("text")));
    send<void(id)>(label, SEL_("setTextColor:"), send<id()>(self, SEL_("textColor")));
}

id initWithFrame(id self, SEL _cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UITextFieldClass(), self, _cmd, frame);
    if (!self)
        return nullptr;
    // Written straight to the ivar, because setFont would run refreshDisplay before the label
    // exists.
    object_setIvar(self, ivars().font, defaultFont());
    Ref<Object> label
        = adopt(send<id(CGRect)>(send<id()>(UILabelClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
    object_setIvar(self, ivars().label, label);
    send<void(id)>(self, SEL_("addSubview:"), label.get());
    refreshDisplay(self);
    return self;
}

id text(id self, SEL)
{
    if (id stored = object_getIvar(self, ivars().text))
        return stored;
    return NSStr("");
}
void setText(id self, SEL, id text)
{
    // The copy keeps the field's text steady if the caller passed a mutable string and edits it
    // later. The copy arrives already owned, hence setIvarOwned here and object_setIvar in the
    // setters that do not copy.
    device::setIvarOwned(self, ivars().text, send<id()>(text, SEL_("copy")));
    refreshDisplay(self);
}

id placeholder(id self, SEL) { return object_getIvar(self, ivars().placeholder); }
void setPlaceholder(id self, SEL, id placeholder)
{
    device::setIvarOwned(self, ivars().placeholder, send<id()>(placeholder, SEL_("copy")));
    refreshDisplay(self);
}

bool isSecureTextEntry(id self, SEL) { return object_ivarStorage<bool>(self, ivars().secure); }
void setSecureTextEntry(id self, SEL, bool secure)
{
    object_ivarStorage<bool>(self, ivars().secure) = secure;
    refreshDisplay(self);
}

id font(id self, SEL) { return object_getIvar(self, ivars().font); }
void setFont(id self, SEL, id font)
{
    // Replacing null here means the getter needs no fallback of its own.
    object_setIvar(self, ivars().font, font ? font : defaultFont());
    refreshDisplay(self);
}

id textColor(id self, SEL)
{
    // Unlike the font, the default colour is not stored: the ivar stays null and the fallback is
    // chosen at each read.
    if (id color = object_getIvar(self, ivars().textColor))
        return color;
    return labelColor();
}
void setTextColor(id self, SEL, id color)
{
    object_setIvar(self, ivars().textColor, color);
    refreshDisplay(self);
}

void layoutSubviews(id self, SEL _cmd)
{
    sendSuper<void()>(UITextFieldClass(), self, _cmd);
    // The label lives in the field's coordinates, so it takes the bounds and not the frame. A
    // field at (20, 100) sized 200 by 30 gives its label (0, 0, 200, 30) while its bounds origin
    // is zero.
    send<void(CGRect)>(object_getIvar(self, ivars().label), SEL_("setFrame:"), send<CGRect()>(self, SEL_("bounds")));
}

} // namespace

Class UITextFieldClass()
{
    static Class cls = defineClass({
        .name = "UITextField",
        .superclass = UIControlClass(),
        .ivars = {
            objectIvar("_text"),
            objectIvar("_placeholder"),
            objectIvar("_font"),
            objectIvar("_textColor"),
            objectIvar("_displayLabel"),
            scalarIvar<bool>("_secureTextEntry"),
        },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "text", text },
            { "setText:", setText },
            { "placeholder", placeholder },
            { "setPlaceholder:", setPlaceholder },
            { "isSecureTextEntry", isSecureTextEntry },
            { "setSecureTextEntry:", setSecureTextEntry },
            { "font", font },
            { "setFont:", setFont },
            { "textColor", textColor },
            { "setTextColor:", setTextColor },
            { "layoutSubviews", layoutSubviews },
        },
    });
    return cls;
}
