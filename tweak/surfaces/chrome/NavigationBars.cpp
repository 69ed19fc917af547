#include "tweak/surfaces/chrome/NavigationBars.h"

#include "tweak/core/HostToolkit.h"
#include "tweak/core/KeptClass.h"
#include "tweak/effects/GlassViews.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace lumiqa {

namespace {

constexpr double kGlassInset = 12; // from the bar button's leading edge
constexpr double kGlassWidth = 44;
constexpr double kGlassCornerRadius = kGlassWidth / 2;
constexpr long kCustomButton = 0;
constexpr long kAlwaysTemplate = 2;
constexpr unsigned long kNormalState = 0;
constexpr unsigned long kTouchUpInside = 1UL << 6;

// What the Settings app shows below the bar that holds `view`. The bar lies in the split
// container's view, so the controller found from the view's superview is the container; its
// last child is the app's root navigation, whose last child is the page on top.
enum class TopPage {
    Unknown, // not under the Settings app's root navigation: nothing to change
    Pane,
    Other,
};

id lastChildOf(id controller) { return lastObjectOf(childViewControllersOf(controller)); }

TopPage topPageBelow(id view)
{
    id container = send<id()>(superviewOf(view), SEL_("_viewControllerForAncestor"));
    id root = lastChildOf(container);
    if (!isKindOf(root, prefsRootControllerClass()))
        return TopPage::Unknown;
    id top = lastChildOf(root);
    return isKindOf(top, paneRootListControllerClass()) || isKindOf(top, paneControllerClass()) ? TopPage::Pane
                                                                                                : TopPage::Other;
}

void hideEverySubview(id view)
{
    id subviews = send<id()>(view, SEL_("subviews"));
    for (long long i = 0, count = countOf(subviews); i < count; ++i)
        setHidden(objectAtIndex(subviews, i), true);
}

void roundCorners(id view)
{
    setTranslatesAutoresizingMaskIntoConstraints(view, false);
    setCornerRadius(layerOf(view), kGlassCornerRadius);
    setMasksToBounds(layerOf(view), true);
}

// A round, clear button showing the back chevron, which asks `navigator` to go back.
id makeGlassBackButton(id navigator)
{
    id button = buttonWithType(kCustomButton);
    roundCorners(button);
    setBackgroundColor(button, clearColor());
    id chevron = send<id(id)>(objc_getClass("UIImage"), SEL_("systemImageNamed:"), NSStr("chevron.backward"));
    setImageForState(button, send<id(long)>(chevron, SEL_("imageWithRenderingMode:"), kAlwaysTemplate), kNormalState);
    addTarget(button, navigator, SEL_("_accessibility_triggerBackButton"), kTouchUpInside);
    setTintColor(button, labelColor());
    return button;
}

// view.anchor = other.anchor + constant
id equalAnchors(id view, id other, SEL anchor, double constant = 0)
{
    return constraintEqualToAnchor(send<id()>(view, anchor), send<id()>(other, anchor), constant);
}

} // namespace

void barBackgroundLayoutSubviews(id self, SEL _cmd)
{
    origBarBackgroundLayoutSubviews(self, _cmd);
    const TopPage top = topPageBelow(self);
    if (top != TopPage::Unknown)
        setAlpha(self, top == TopPage::Pane ? 0.0 : 1.0);
}

void barButtonDidMoveToWindow(id self, SEL _cmd)
{
    origBarButtonDidMoveToWindow(self, _cmd);
    if (topPageBelow(self) != TopPage::Pane || !send<bool()>(self, SEL_("isBackButton")))
        return;
    // The view two levels up performs the back navigation; one that cannot keeps the host's
    // own button, which still works.
    id navigator = superviewOf(superviewOf(self));
    if (!respondsTo(navigator, SEL_("_accessibility_triggerBackButton")))
        return;
    AutoreleasePool pool;
    // Earlier glass buttons are hidden with the rest, so one of them shows at a time.
    hideEverySubview(self);
    id glass = makeGlassBackButton(navigator);
    id material = makeNamedMaterialView("modules");
    if (material) {
        roundCorners(material);
        setContinuousCorners(layerOf(material), true);
        insertSubview(glass, material, 0L);
    }
    addSubview(self, glass);
    activateConstraints({
        equalAnchors(glass, self, SEL_("topAnchor")),
        equalAnchors(glass, self, SEL_("bottomAnchor")),
        equalAnchors(glass, self, SEL_("leadingAnchor"), kGlassInset),
        constraintEqualToConstant(widthAnchorOf(glass), kGlassWidth),
        equalAnchors(material, glass, SEL_("topAnchor")),
        equalAnchors(material, glass, SEL_("bottomAnchor")),
        equalAnchors(material, glass, SEL_("leadingAnchor")),
        equalAnchors(material, glass, SEL_("trailingAnchor")),
    });
}

} // namespace lumiqa
