#include "prefs/controls/LMQColorCell.h"

#include "prefs/controls/CellSubtitle.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace lumiqa;

constexpr const char* kDomain = "com.dravik.lumiqa";
constexpr double kSwatchSide = 30;
constexpr long kPageSheet = 1;
// The order matters: a name's index here is the index of its value in the rgba arrays below, for
// reading and for writing.
constexpr std::array<const char*, 4> kComponents { "red", "green", "blue", "alpha" };

id swatch(id self) { return send<id()>(self, SEL_("control")); }
id rowKey(id self) { return specifierProperty(specifierOf(self), "key"); }

void showSwatch(id self, bool enabled)
{
    setBackgroundColor(swatch(self), enabled ? send<id()>(self, SEL_("selectedColor")) : secondaryLabelColor());
}

id initWithStyle(id self, SEL cmd, long, id reuseIdentifier, id specifier)
{
    self = sendSuper<id(long, id, id)>(LMQColorCellClass(), self, cmd, kSubtitleCellStyle, reuseIdentifier, specifier);
    if (!self)
        return nullptr;
    setAccessoryView(self, swatch(self));
    showSubtitle(self, specifier, "subtitleLines", 2, ZeroLines::MeansNoLimit);
    return self;
}

void tintColorDidChange(id self, SEL cmd)
{
    sendSuper<void()>(LMQColorCellClass(), self, cmd);
    showSubtitleColour(self);
}

void setCellEnabled(id self, SEL cmd, bool enabled)
{
    sendSuper<void(bool)>(LMQColorCellClass(), self, cmd, enabled);
    showSwatch(self, enabled);
}

void refreshCellContents(id self, SEL cmd, id specifier)
{
    // The framework's refresh goes first, so the subtitle, swatch and colour set below have the
    // last word.
    sendSuper<void(id)>(LMQColorCellClass(), self, cmd, specifier);
    showSubtitle(self, specifier, "subtitleLines", 2, ZeroLines::MeansNoLimit);
    showSwatch(self, send<bool()>(self, SEL_("cellEnabled")));
    showSubtitleColour(self);
}

id newControl(id self, SEL)
{
    id button = buttonWithType(0);
    button->retain(); // newControl hands its control to the caller
    setFrame(button, CGRectMake(0, 0, kSwatchSide, kSwatchSide));
    setBackgroundColor(button, send<id()>(self, SEL_("selectedColor")));
    id layer = layerOf(button);
    setMasksToBounds(layer, false);
    setCornerRadius(layer, kSwatchSide / 2);
    addTarget(button, self, SEL_("selectColor"), UIControlEventTouchUpInside);
    return button;
}

void selectColor(id self, SEL)
{
    Ref<Object> picker
        = adopt(send<id()>(send<id()>(objc_getClass("UIColorPickerViewController"), SEL_("alloc")), SEL_("init")));
    send<void(id)>(picker, SEL_("setDelegate:"), self);
    send<void(bool)>(picker, SEL_("setSupportsAlpha:"), true);
    setModalPresentationStyle(picker, kPageSheet);
    setModalInPresentation(picker, true);
    send<void(id)>(picker, SEL_("setSelectedColor:"), send<id()>(self, SEL_("selectedColor")));
    presentViewController(send<id()>(self, SEL_("_viewControllerForAncestor")), picker.get(), true, nullptr);
}

// A component as the tweak reads it: a number used as it is; a missing entry, one that is not a
// number (text, an array) and a NaN read 0.
float storedComponent(id colour, const char* key)
{
    id value = objectForKey(colour, NSStr(key));
    if (!isNSNumber(value))
        return 0;
    const float component = floatValueOf(value);
    return std::isnan(component) ? 0 : component;
}

// The stored colour dictionary's components; anything but a dictionary reads as no stored
// colour.
id selectedColor(id self, SEL)
{
    id stored = objectForKeyInDomain(standardUserDefaults(), rowKey(self), NSStr(kDomain));
    if (!isNSDictionary(stored))
        return colorWithWhite(1.0, 0.25);
    std::array<double, 4> rgba {};
    for (size_t i = 0; i < kComponents.size(); ++i)
        rgba[i] = storedComponent(stored, kComponents[i]);
    return colorWithRed(rgba[0], rgba[1], rgba[2], rgba[3]);
}

void didSelectColor(id self, SEL, id picker)
{
    id colour = send<id(id)>(self, SEL_("dictionaryForColor:"), send<id()>(picker, SEL_("selectedColor")));
    if (!colour)
        return;
    setObjectForKeyInDomain(standardUserDefaults(), colour, rowKey(self), NSStr(kDomain));
    // One line for the lost pick: the row says nothing, but a failure must not be silent.
    if (!synchronize(standardUserDefaults()))
        NSLog("LumiqaPreferences: the picked colour could not be saved");
    showSwatch(self, true);
}

// The colour's red, green, blue and alpha, each clamped to 0...1 (a wide-gamut or out-of-range
// colour stores the nearest in-range value); a colour without components stores none.
id dictionaryForColor(id, SEL, id colour)
{
    std::array<double, 4> rgba {};
    if (!getRGBA(colour, &rgba[0], &rgba[1], &rgba[2], &rgba[3]))
        return nullptr;
    id dictionary = NSMutableDictionaryNew();
    for (size_t i = 0; i < kComponents.size(); ++i)
        setObjectForKey(dictionary,
            send<id(float)>(
                objc_getClass("NSNumber"), SEL_("numberWithFloat:"), static_cast<float>(std::clamp(rgba[i], 0.0, 1.0))),
            NSStr(kComponents[i]));
    return dictionary;
}

} // namespace

Class LMQColorCellClass()
{
    static Class cls = defineClass({
        .name = "LMQColorCell",
        .superclass = objc_getClass("PSControlTableCell"),
        .methods = {
            { "initWithStyle:reuseIdentifier:specifier:", initWithStyle },
            { "tintColorDidChange", tintColorDidChange },
            { "setCellEnabled:", setCellEnabled },
            { "refreshCellContentsWithSpecifier:", refreshCellContents },
            { "newControl", newControl },
            { "selectColor", selectColor },
            { "selectedColor", selectedColor },
            { "colorPickerViewControllerDidSelectColor:", didSelectColor },
            { "dictionaryForColor:", dictionaryForColor },
        },
    });
    return cls;
}
