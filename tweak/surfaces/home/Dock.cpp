#include "tweak/surfaces/home/Dock.h"

#include "tweak/core/ReadField.h"
#include "tweak/core/Settings.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/runtime/Send.h"

#include <initializer_list>

namespace {

constexpr double kRimAlpha = 0.1;
constexpr double kRimWidth = 0.5;
// The background's retune: a numbered host recipe at half weight, out of every shared group.
constexpr long kBackgroundRecipe = 21;
constexpr double kBackgroundWeighting = 0.5;

id layerOf(id view) { return send<id()>(view, SEL_("layer")); }

id backgroundViewOf(id dock) { return send<id()>(dock, SEL_("backgroundView")); }

// The rim, made once per dock and kept in its added property.
id rimOf(id dock)
{
    id rim = send<id()>(dock, SEL_("overlayGlassView"));
    if (rim)
        return rim;
    Ref<Object> made = adopt(send<id(CGRect)>(send<id()>(objc_getClass("UIView"), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
    send<void(id)>(dock, SEL_("setOverlayGlassView:"), made.get());
    return made.get(); // now owned by the dock's property
}

// A thin light border following the background's outline at this moment; no material, no
// shadow, and touches pass through to the dock.
void styleRim(id rim, id background)
{
    id rimLayer = layerOf(rim);
    id backgroundLayer = layerOf(background);
    send<void(bool)>(rim, SEL_("setTranslatesAutoresizingMaskIntoConstraints:"), false);
    send<void(bool)>(rimLayer, SEL_("setMasksToBounds:"), true);
    send<void(id)>(rimLayer, SEL_("setCornerCurve:"), send<id()>(backgroundLayer, SEL_("cornerCurve")));
    send<void(double)>(rimLayer, SEL_("setCornerRadius:"), send<double()>(backgroundLayer, SEL_("cornerRadius")));
    id white = send<id()>(objc_getClass("UIColor"), SEL_("whiteColor"));
    id border = send<id(double)>(white, SEL_("colorWithAlphaComponent:"), kRimAlpha);
    send<void(id)>(rimLayer, SEL_("setBorderColor:"), send<id()>(border, SEL_("CGColor")));
    send<void(double)>(rimLayer, SEL_("setBorderWidth:"), kRimWidth);
    send<void(bool)>(rimLayer, SEL_("setContinuousCorners:"), true);
    send<void(bool)>(rim, SEL_("setUserInteractionEnabled:"), false);
}

// From the dock's top to the background's bottom, across the background's inset span. Earlier
// constraints stay active; with unchanged insets these duplicate them.
void pinRim(id rim, id dock, id background, UIEdgeInsets insets)
{
    auto anchor = [](id view, SEL name) { return send<id()>(view, name); };
    id constraints = NSMutableArrayNew();
    for (id constraint : {
             send<id(id)>(anchor(rim, SEL_("topAnchor")), SEL_("constraintEqualToAnchor:"), anchor(dock, SEL_("topAnchor"))),
             send<id(id)>(anchor(rim, SEL_("bottomAnchor")), SEL_("constraintEqualToAnchor:"),
                 anchor(background, SEL_("bottomAnchor"))),
             send<id(id, double)>(anchor(rim, SEL_("leadingAnchor")), SEL_("constraintEqualToAnchor:constant:"),
                 anchor(dock, SEL_("leadingAnchor")), insets.left),
             send<id(id, double)>(anchor(rim, SEL_("trailingAnchor")), SEL_("constraintEqualToAnchor:constant:"),
                 anchor(dock, SEL_("trailingAnchor")), -insets.right),
         }) {
        if (constraint)
            send<void(id)>(constraints, SEL_("addObject:"), constraint);
    }
    send<void(id)>(objc_getClass("NSLayoutConstraint"), SEL_("activateConstraints:"), constraints);
}

// -[SBDockView didMoveToWindow], SpringBoardGroup, gated by "dockEffects". Builds the rim at the
// first move and renews its outline and constraints at every later one.
//
// The rim outlines the background and ends at its bottom edge, so a dock without a background
// view gets no rim (and no constraint) at all. A dock without a visual configuration gets its
// rim across the full width: its background then has no insets to follow.
SavedImp<void()> origDockDidMoveToWindow;
void dockDidMoveToWindow(id self, SEL _cmd)
{
    origDockDidMoveToWindow(self, _cmd);
    id configuration = readField(self, "_visualConfiguration");
    if (!tweakSettings.dockEffects)
        return;
    AutoreleasePool pool;
    id background = backgroundViewOf(self);
    if (!background)
        return;
    id rim = rimOf(self);
    styleRim(rim, background);
    // Added on top of what the dock holds now; once inside, its place is left alone.
    if (!send<bool(id)>(rim, SEL_("isDescendantOfView:"), self))
        send<void(id)>(self, SEL_("addSubview:"), rim);
    const UIEdgeInsets insets = send<UIEdgeInsets()>(configuration, SEL_("dockBackgroundViewInsets"));
    pinRim(rim, self, background, insets);
}

// -[SBDockView layoutSubviews], SpringBoardGroup, gated by "dockEffects". Runs after the host's
// own layout, so the host's material values of this pass are overridden.
SavedImp<void()> origDockLayoutSubviews;
void dockLayoutSubviews(id self, SEL _cmd)
{
    origDockLayoutSubviews(self, _cmd);
    if (!tweakSettings.dockEffects)
        return;
    // The background is asked for afresh at each step, as the host may swap it in between.
    send<void(bool)>(backgroundViewOf(self), SEL_("setInPlaceFilteringEnabled:"), true);
    send<void(bool)>(backgroundViewOf(self), SEL_("setRecipeDynamic:"), false);
    send<void(long)>(backgroundViewOf(self), SEL_("setRecipe:"), kBackgroundRecipe);
    send<void(double)>(backgroundViewOf(self), SEL_("setWeighting:"), kBackgroundWeighting);
    send<void(id)>(backgroundViewOf(self), SEL_("setGroupName:"), nullptr);
    send<void(id)>(backgroundViewOf(self), SEL_("setGroupNameBase:"), nullptr);
    send<void(bool)>(backgroundViewOf(self), SEL_("setClipsToBounds:"), true);
}

} // namespace

MethodHook dockDidMoveToWindowHook()
{
    return hook(&dockDidMoveToWindow, &origDockDidMoveToWindow);
}

MethodHook dockLayoutSubviewsHook()
{
    return hook(&dockLayoutSubviews, &origDockLayoutSubviews);
}
