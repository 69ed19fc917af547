/*
 * Builds the colour picker's view and keeps it in step with one selected colour. Controls are
 * found again by tag rather than held in instance variables, and refresh copies the controller's
 * state into them. Swatch taps and slider moves both end in choose, which settles the opacity,
 * stores the colour through setSelectedColor: (and so refreshes the view) and then tells the
 * delegate. The setters can be used before the view exists, because refresh does nothing until
 * then and loadView ends by calling it.
 */
#include "platform/toolkit/UIColorPickerViewController.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/WeakReference.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UISlider.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"

#include <array>
#include <cmath>
#include <string>

namespace {

constexpr double kMargin = 16;
constexpr double kSpacing = 8;
// Also the width and height of the close button, whose corner radius is half of it.
constexpr double kHeaderHeight = 30;
constexpr double kOpacityRowHeight = 32;
constexpr double kTitlePointSize = 17;
constexpr long kSwatchCount = kColorPickerColumns * kColorPickerRows;

// The full hue of each column; the rows below the greys show it as it is, lightened halfway to
// white and darkened to half.
constexpr std::array<std::array<double, 3>, kColorPickerColumns> kHues { {
    { 1, 0, 0 },
    { 1, 0.5, 0 },
    { 1, 1, 0 },
    { 0, 0.8, 0 },
    { 0, 0.4, 1 },
    { 0.6, 0.2, 0.8 },
} };

// Colour of the swatch at an index from 0 to kSwatchCount - 1, counted along the rows. Index 2 is
// row 0, column 2: grey 0.6. Index 13 is row 2, column 1: orange 1, 0.5, 0 lightened to 1, 0.75,
// 0.5. Index 20 is row 3, column 2: yellow 1, 1, 0 darkened to 0.5, 0.5, 0.
std::array<double, 3> swatchComponents(long index)
{
    const long row = index / kColorPickerColumns;
    const long column = index % kColorPickerColumns;
    if (row == 0) {
        // Dividing by one less than the column count makes the ends exact: column 0 is white and
        // column 5 is black. The cast keeps the division from being done in integers.
        const double white = 1 - static_cast<double>(column) / (kColorPickerColumns - 1);
        return { white, white, white };
    }
    std::array<double, 3> rgb = kHues.at(static_cast<size_t>(column));
    for (double& c : rgb)
        c = row == 2 ? (1 + c) / 2 : row == 3 ? c / 2 : c;
    return rgb;
}

struct PickerIvars {
    Ivar selected = class_getInstanceVariable(UIColorPickerViewControllerClass(), "_selectedColor");
    Ivar delegate = class_getInstanceVariable(UIColorPickerViewControllerClass(), "_delegate");
    Ivar supportsAlpha = class_getInstanceVariable(UIColorPickerViewControllerClass(), "_supportsAlpha");
};

const PickerIvars& ivars() { return lookedUpOnce<PickerIvars>(); }

// The starting values are the answer for a colour without components: a pattern writes nothing, so
// it is shown as opaque black.
std::array<double, 4> componentsOf(id colour)
{
    std::array<double, 4> c { 0, 0, 0, 1 };
    getRGBA(colour, &c[0], &c[1], &c[2], &c[3]);
    return c;
}

id colourWith(const std::array<double, 3>& rgb, double alpha) { return colorWithRed(rgb[0], rgb[1], rgb[2], alpha); }

// Looks only in a view that is already loaded, so asking for a control doesn't itself cause
// loading.
id viewTagged(id self, long tag) { return viewWithTag(viewIfLoadedOf(self), tag); }

// Shows the picker's state in its loaded view: title, the selected swatch, the opacity row.
void refresh(id self)
{
    if (!viewIfLoadedOf(self))
        return;
    id title = titleOf(self);
    setText(viewTagged(self, kColorPickerTitleLabelTag), title ? title : NSStr("Colors"));

    const std::array<double, 4> selected = componentsOf(send<id()>(self, SEL_("selectedColor")));
    for (long i = 0; i < kSwatchCount; ++i) {
        const std::array<double, 3> rgb = swatchComponents(i);
        // Opacity is left out, so a swatch stays marked while the slider moves. The exact
        // comparison works for tapped swatches because their colour came from the same function; a
        // colour set by message that is merely close to a swatch marks none.
        const bool chosen = rgb[0] == selected[0] && rgb[1] == selected[1] && rgb[2] == selected[2];
        send<void(double)>(send<id()>(viewTagged(self, kColorPickerSwatchTag + i), SEL_("layer")),
            SEL_("setBorderWidth:"), chosen ? 3.0 : 0.0);
    }

    const bool alpha = send<bool()>(self, SEL_("supportsAlpha"));
    // Rounding must come before the cast to long below, which cuts off the fraction: 0.29 * 100 is
    // slightly under 29 in floating point and would otherwise show as 28.
    const double percent = std::round(selected[3] * 100);
    id label = viewTagged(self, kColorPickerOpacityLabelTag);
    id slider = viewTagged(self, kColorPickerOpacitySliderTag);
    setText(label, NSStr("Opacity " + std::to_string(static_cast<long>(percent)) + " %"));
    setValue(slider, percent);
    send<void(bool)>(label, SEL_("setHidden:"), !alpha);
    send<void(bool)>(slider, SEL_("setHidden:"), !alpha);
}

// A user's choice: the colour (opaque when alpha is not supported) becomes the selection, then
// the delegate hears of it by the newer message when it answers that, else by the older one.
void choose(id self, id colour)
{
    if (!isUIColor(colour))
        return;
    // Done before storing, so the selection and what the delegate receives are the same opaque
    // colour.
    if (!send<bool()>(self, SEL_("supportsAlpha")))
        colour = send<id(double)>(colour, SEL_("colorWithAlphaComponent:"), 1.0);
    // Storing comes before the delegate call, so a delegate that reads selectedColor from the
    // picker finds the new choice, and the view already shows it.
    send<void(id)>(self, SEL_("setSelectedColor:"), colour);

    // A strong reference for the rest of the function: the picker holds the delegate weakly, and
    // it could otherwise go away while it is handling the message.
    const Ref<Object> delegate(weakReferenceTarget(object_getIvar(self, ivars().delegate)));
    if (respondsTo(delegate, SEL_("colorPickerViewController:didSelectColor:continuously:")))
        send<void(id, id, bool)>(delegate, SEL_("colorPickerViewController:didSelectColor:continuously:"), self,
            send<id()>(self, SEL_("selectedColor")), false);
    else if (respondsTo(delegate, SEL_("colorPickerViewControllerDidSelectColor:")))
        send<void(id)>(delegate, SEL_("colorPickerViewControllerDidSelectColor:"), self);
}

id init(id self, SEL _cmd)
{
    self = sendSuper<id()>(UIColorPickerViewControllerClass(), self, _cmd);
    if (!self)
        return nullptr;
    object_ivarStorage<bool>(self, ivars().supportsAlpha) = true;
    // Written directly to the instance variable, since there is no view to refresh yet. From here
    // on the selection is a UIColor, which the code that sends it colour messages relies on.
    object_setIvar(self, ivars().selected, whiteColor());
    return self;
}

id selectedColor(id self, SEL) { return object_getIvar(self, ivars().selected); }
void setSelectedColor(id self, SEL, id colour)
{
    // Null and objects of other classes are ignored and the earlier selection stays, so
    // selectedColor doesn't become null after init.
    if (!isUIColor(colour))
        return;
    object_setIvar(self, ivars().selected, colour);
    refresh(self);
}

bool supportsAlpha(id self, SEL) { return object_ivarStorage<bool>(self, ivars().supportsAlpha); }
void setSupportsAlpha(id self, SEL, bool supports)
{
    object_ivarStorage<bool>(self, ivars().supportsAlpha) = supports;
    refresh(self);
}

id delegate(id self, SEL) { return weakReferenceTarget(object_getIvar(self, ivars().delegate)); }
void setDelegate(id self, SEL, id delegate)
{
    // The slot holds a weak reference object, not the delegate, so readers have to go through
    // weakReferenceTarget. This keeps a delegate that owns the picker from forming a cycle with
    // it.
    object_setIvar(self, ivars().delegate, makeWeakReference(delegate).get());
}

void setTitle(id self, SEL _cmd, id title)
{
    // The superclass stores the title first, because refresh reads it back from the controller.
    sendSuper<void(id)>(UIColorPickerViewControllerClass(), self, _cmd, title);
    refresh(self);
}

// The result is autoreleased, so the view has to be added to a parent to outlive the current pool.
id made(Class cls, CGRect frame)
{
    return objc_autorelease(send<id(CGRect)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithFrame:"), frame));
}

void target(id control, id self, const char* action, UIControlEvents events)
{
    addTarget(control, self, sel(action), static_cast<unsigned long>(events));
}

// The tag given here is how refresh later finds the view, so it must be unique within the picker.
void place(id parent, id view, CGRect frame, long tag)
{
    send<void(CGRect)>(view, SEL_("setFrame:"), frame);
    setTag(view, tag);
    send<void(id)>(parent, SEL_("addSubview:"), view);
}

void loadView(id self, SEL _cmd)
{
    // The superclass makes the view. Without this call first, the lookup on the next line would
    // have nothing to find.
    sendSuper<void()>(UIColorPickerViewControllerClass(), self, _cmd);
    id view = viewIfLoadedOf(self);
    send<void(id)>(view, SEL_("setBackgroundColor:"), systemBackgroundColor());
    // The frames below are computed from this width once, at loading; nothing here recomputes them
    // if the view is resized.
    const double width = send<CGRect()>(view, SEL_("bounds")).size.width;

    id title = made(UILabelClass(), CGRectZero);
    setTextAlignment(title, NSTextAlignmentCenter);
    setFont(title, UIFontSystem(kTitlePointSize, UIFontWeightSemibold));
    place(view, title, CGRectMake(kMargin, kMargin, width - 2 * kMargin, kHeaderHeight), kColorPickerTitleLabelTag);
    // The close button as the device draws it: a cross on a faint grey disc.
    id close = buttonWithType(long { UIButtonTypeClose });
    id cross = send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr("xmark"));
    setImageForState(close, send<id(long)>(cross, SEL_("imageWithRenderingMode:"), 2L), UIControlStateNormal);
    send<void(id)>(close, SEL_("setTintColor:"), secondaryLabelColor());
    send<void(id)>(close, SEL_("setBackgroundColor:"), colourWith({ 0.46, 0.46, 0.5 }, 0.12));
    send<void(double)>(send<id()>(close, SEL_("layer")), SEL_("setCornerRadius:"), kHeaderHeight / 2);
    target(close, self, "_closeButtonTapped:", UIControlEventTouchUpInside);
    // Placed after the title because their frames overlap: the title spans the full content width
    // to stay centred, and the later subview lies on top and gets the touches.
    place(view, close, CGRectMake(width - kMargin - kHeaderHeight, kMargin, kHeaderHeight, kHeaderHeight),
        kColorPickerCloseButtonTag);

    const double top = 2 * kMargin + kHeaderHeight;
    // Six square swatches and five gaps fill the width between the margins. For a width of 390
    // this is (390 - 32 - 40) / 6 = 53.
    const double side
        = (width - 2 * kMargin - (kColorPickerColumns - 1) * kSpacing) / static_cast<double>(kColorPickerColumns);
    for (long i = 0; i < kSwatchCount; ++i) {
        id swatch = buttonWithType(long { UIButtonTypeCustom });
        send<void(id)>(swatch, SEL_("setBackgroundColor:"), colourWith(swatchComponents(i), 1));
        send<void(id)>(send<id()>(swatch, SEL_("layer")), SEL_("setBorderColor:"), CGColorOf(systemBlueColor()));
        target(swatch, self, "_swatchTapped:", UIControlEventTouchUpInside);
        const auto column = static_cast<double>(i % kColorPickerColumns);
        const auto row = static_cast<double>(i / kColorPickerColumns);
        place(view, swatch, CGRectMake(kMargin + column * (side + kSpacing), top + row * (side + kSpacing), side, side),
            kColorPickerSwatchTag + i);
    }

    // Continuing with a width of 390: top is 62 and each row takes 53 + 8, so the opacity row
    // starts at 62 + 4 * 61 + 8 = 314.
    const double opacityTop = top + kColorPickerRows * (side + kSpacing) + kSpacing;
    place(view, made(UILabelClass(), CGRectZero),
        CGRectMake(kMargin, opacityTop, width - 2 * kMargin, kOpacityRowHeight), kColorPickerOpacityLabelTag);
    id slider = made(UISliderClass(), CGRectZero);
    // The slider works in per cent, matching the value refresh sets and the division by 100 in
    // opacityChanged.
    setMaximumValue(slider, 100.0);
    target(slider, self, "_opacityChanged:", UIControlEventValueChanged);
    place(view, slider, CGRectMake(kMargin, opacityTop + kOpacityRowHeight, width - 2 * kMargin, kSliderHeight),
        kColorPickerOpacitySliderTag);
    // Has to come last, since it looks up by tag the controls placed above. It also brings in a
    // title, colour or alpha setting given before loading.
    refresh(self);
}

void swatchTapped(id self, SEL, id swatch)
{
    // The tag gives the swatch's index, and the range check protects swatchComponents from a
    // sender that is not a swatch.
    const long index = tagOf(swatch) - kColorPickerSwatchTag;
    if (index < 0 || index >= kSwatchCount)
        return;
    // A new hue keeps the current opacity: with the selection at 0.4, tapping red selects 1, 0, 0,
    // 0.4.
    const double alpha
        = send<bool()>(self, SEL_("supportsAlpha")) ? componentsOf(send<id()>(self, SEL_("selectedColor")))[3] : 1;
    choose(self, colourWith(swatchComponents(index), alpha));
}

// The slider's value is the opacity in per cent, kept to whole ones.
void opacityChanged(id self, SEL, id slider)
{
    // A value of 39.6 becomes 40 and then 0.4. The refresh that follows sets the slider to 40, so
    // it settles on whole steps.
    const double alpha = std::round(valueOf(slider)) / 100;
    choose(self, send<id(double)>(send<id()>(self, SEL_("selectedColor")), SEL_("colorWithAlphaComponent:"), alpha));
}

void closeButtonTapped(id self, SEL, id)
{
    // Dismissal can drop the last outside reference to the picker, which is still needed below for
    // its delegate and as the message's argument.
    const Ref<Object> keep(self);
    dismissViewController(self, true, nullptr);
    const Ref<Object> delegate(weakReferenceTarget(object_getIvar(self, ivars().delegate)));
    if (respondsTo(delegate, SEL_("colorPickerViewControllerDidFinish:")))
        send<void(id)>(delegate, SEL_("colorPickerViewControllerDidFinish:"), self);
}

void selectColorForTesting(id self, SEL, id colour) { choose(self, colour); }

} // namespace

Class UIColorPickerViewControllerClass()
{
    static Class cls = defineClass({
        .name = "UIColorPickerViewController",
        .superclass = UIViewControllerClass(),
        .ivars = { objectIvar("_selectedColor"), objectIvar("_delegate"), scalarIvar<bool>("_supportsAlpha") },
        .methods = {
            { "init", init },
            { "selectedColor", selectedColor },
            { "setSelectedColor:", setSelectedColor },
            { "supportsAlpha", supportsAlpha },
            { "setSupportsAlpha:", setSupportsAlpha },
            { "delegate", delegate },
            { "setDelegate:", setDelegate },
            { "setTitle:", setTitle },
            { "loadView", loadView },
            { "_swatchTapped:", swatchTapped },
            { "_opacityChanged:", opacityChanged },
            { "_closeButtonTapped:", closeButtonTapped },
            { "_selectColorForTesting:", selectColorForTesting },
        },
    });
    return cls;
}
