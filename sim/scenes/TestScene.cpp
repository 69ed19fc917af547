// A small scene that only the simulator's own tests run, under an identifier no real host
// has: one surface with a view of each kind the tree dump describes, and a second, plain
// surface so a test can pick one with --scene. Families not in the platform (yet) are left
// out, found by class name as the host would find them.
//
// LumiqaLayoutCountingView counts the layoutSubviews it receives into its layer's name
// ("layouts 2"), so the dump shows how many layout passes reached it, and declares two
// properties: an object one (companionView, holding the card view) that the dump lists under
// "associated", and a number one (layoutCount) that it must not. Its own tintColor getter
// answers a fixed colour, so the dump shows what a replaced getter answers rather than the
// value the toolkit keeps.
#include "sim/scenes/BuiltInScenes.h"
#include "sim/scenes/SceneRegistry.h"

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/Runtime.h"
#include "platform/toolkit/UIView.h"

#include <string>

namespace {

constexpr const char* kTestSceneIdentifier = "com.lumiqa.testscene";

Ivar layoutCountIvar()
{
    static Ivar ivar = class_getInstanceVariable(objc_getClass("LumiqaLayoutCountingView"), "_layoutCount");
    return ivar;
}

Ivar companionIvar()
{
    static Ivar ivar = class_getInstanceVariable(objc_getClass("LumiqaLayoutCountingView"), "_companionView");
    return ivar;
}

void countingLayoutSubviews(id self, SEL _cmd)
{
    sendSuper<void()>(objc_getClass("LumiqaLayoutCountingView"), self, _cmd);
    const long count = ++object_ivarStorage<long>(self, layoutCountIvar());
    send<void(id)>(send<id()>(self, SEL_("layer")), SEL_("setName:"), NSStr("layouts " + std::to_string(count)));
}

id colour(double red, double green, double blue, double alpha);

id fixedTintColor(id, SEL) { return colour(0.25, 0.5, 0.75, 1); }

long layoutCount(id self, SEL) { return object_ivarStorage<long>(self, layoutCountIvar()); }
id companionView(id self, SEL) { return object_getIvar(self, companionIvar()); }
void setCompanionView(id self, SEL, id view) { object_setIvar(self, companionIvar(), view); }

Class countingViewClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(UIViewClass(), "LumiqaLayoutCountingView");
        class_addIvar(made, "_layoutCount", sizeof(long), 3, "q");
        class_addIvar(made, "_companionView", sizeof(id), 3, "@");
        class_addMethod(made, sel("layoutSubviews"), countingLayoutSubviews);
        class_addMethod(made, sel("tintColor"), fixedTintColor);
        class_addMethod(made, sel("layoutCount"), layoutCount);
        class_addMethod(made, sel("companionView"), companionView);
        class_addMethod(made, sel("setCompanionView:"), setCompanionView);
        const objc_property_attribute_t objectProperty[] = { { "T", "@\"UIView\"" }, { "&", "" }, { "N", "" } };
        const objc_property_attribute_t numberProperty[] = { { "T", "q" }, { "R", "" }, { "N", "" } };
        class_addProperty(made, "companionView", objectProperty, 3);
        class_addProperty(made, "layoutCount", numberProperty, 3);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

// A new, autoreleased instance of `cls` made with initWithFrame:.
id makeView(Class cls, CGRect frame)
{
    return objc_autorelease(send<id(CGRect)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithFrame:"), frame));
}

id colour(double red, double green, double blue, double alpha)
{
    return send<id(double, double, double, double)>(
        objc_getClass("UIColor"), SEL_("colorWithRed:green:blue:alpha:"), red, green, blue, alpha);
}

id cgColour(double red, double green, double blue, double alpha)
{
    return send<id()>(colour(red, green, blue, alpha), SEL_("CGColor"));
}

// Behind every subview of the container: a gradient at sublayer index 0.
void addGradient(id container)
{
    Class gradientClass = objc_getClass("CAGradientLayer");
    if (!gradientClass)
        return;
    id gradient = send<id()>(gradientClass, SEL_("layer"));
    send<void(id)>(gradient, SEL_("setName:"), NSStr("backdrop"));
    send<void(CGRect)>(gradient, SEL_("setFrame:"), CGRectMake(0, 0, 390, 300));
    send<void(id)>(gradient, SEL_("setColors:"), NSArrayOf({ cgColour(1, 0, 0, 1), cgColour(0, 0, 1, 0.5) }));
    send<void(id)>(gradient, SEL_("setLocations:"), NSArrayOf({ NSNumberWithDouble(0), NSNumberWithDouble(1) }));
    send<void(CGPoint)>(gradient, SEL_("setStartPoint:"), CGPointMake(0, 0));
    send<void(CGPoint)>(gradient, SEL_("setEndPoint:"), CGPointMake(1, 1));
    send<void(id, unsigned int)>(send<id()>(container, SEL_("layer")), SEL_("insertSublayer:atIndex:"), gradient, 0u);
}

// A rounded card with a border and a shadow along a rounded path.
id makeCard()
{
    id card = makeView(UIViewClass(), CGRectMake(10, 100, 200, 120));
    send<void(id)>(card, SEL_("setBackgroundColor:"), colour(1, 1, 1, 0.25));
    id layer = send<id()>(card, SEL_("layer"));
    send<void(double)>(layer, SEL_("setCornerRadius:"), 12);
    send<void(id)>(layer, SEL_("setCornerCurve:"), NSStr("continuous"));
    send<void(double)>(layer, SEL_("setBorderWidth:"), 1.5);
    send<void(id)>(layer, SEL_("setBorderColor:"), cgColour(0, 1, 0, 1));
    send<void(float)>(layer, SEL_("setShadowOpacity:"), 0.5f);
    if (Class pathClass = objc_getClass("UIBezierPath")) {
        id path = send<id(CGRect, double)>(
            pathClass, SEL_("bezierPathWithRoundedRect:cornerRadius:"), CGRectMake(0, 0, 200, 120), 12.0);
        send<void(id)>(layer, SEL_("setShadowPath:"), send<id()>(path, SEL_("CGPath")));
    }
    return card;
}

// Pinned under the card by constraints: leading and trailing 16 points in from the container,
// 8 points below the card, 44 points high.
void addPinnedView(id container, id card)
{
    Class constraintClass = objc_getClass("NSLayoutConstraint");
    if (!constraintClass)
        return;
    id pinned = makeView(UIViewClass(), CGRectMake(0, 0, 10, 10));
    send<void(bool)>(pinned, SEL_("setTranslatesAutoresizingMaskIntoConstraints:"), false);
    send<void(id)>(container, SEL_("addSubview:"), pinned);
    auto anchor = [](id view, const char* name) { return send<id()>(view, sel(name)); };
    auto equal = [](id first, id second, double constant) {
        return send<id(id, double)>(first, SEL_("constraintEqualToAnchor:constant:"), second, constant);
    };
    id constraints = NSArrayOf({
        equal(anchor(pinned, "leadingAnchor"), anchor(container, "leadingAnchor"), 16),
        equal(anchor(pinned, "trailingAnchor"), anchor(container, "trailingAnchor"), -16),
        equal(anchor(pinned, "topAnchor"), anchor(card, "bottomAnchor"), 8),
        send<id(double)>(anchor(pinned, "heightAnchor"), SEL_("constraintEqualToConstant:"), 44.0),
    });
    send<void(id)>(constraintClass, SEL_("activateConstraints:"), constraints);
}

void addLabelImageAndMaterial(id container)
{
    if (Class labelClass = objc_getClass("UILabel")) {
        id label = makeView(labelClass, CGRectMake(20, 300, 200, 24));
        send<void(id)>(label, SEL_("setText:"), NSStr("Lumiqa"));
        send<void(id)>(container, SEL_("addSubview:"), label);
    }
    if (Class imageViewClass = objc_getClass("UIImageView")) {
        id image = send<id(id)>(objc_getClass("UIImage"), SEL_("systemImageNamed:"), NSStr("chevron.backward"));
        image = send<id(long)>(image, SEL_("imageWithRenderingMode:"), 2L);
        id imageView = objc_autorelease(
            send<id(id)>(send<id()>(imageViewClass, SEL_("alloc")), SEL_("initWithImage:"), image));
        send<void(CGRect)>(imageView, SEL_("setFrame:"), CGRectMake(240, 300, 24, 24));
        send<void(id)>(container, SEL_("addSubview:"), imageView);
    }
    if (Class materialClass = objc_getClass("MTMaterialView")) {
        id material = send<id(long, long, double)>(
            materialClass, SEL_("materialViewWithRecipe:configuration:initialWeighting:"), 20L, 1L, 0.75);
        send<void(CGRect)>(material, SEL_("setFrame:"), CGRectMake(0, 400, 390, 100));
        send<void(id)>(material, SEL_("setGroupName:"), NSStr("testGroup"));
        send<void(id)>(container, SEL_("addSubview:"), material);
    }
}

std::vector<sim::Surface> buildTestScene()
{
    id container = makeView(UIViewClass(), CGRectMake(0, 0, 390, 844));
    send<void(id)>(container, SEL_("setBackgroundColor:"), colour(0.1, 0.2, 0.3, 1));
    addGradient(container);

    id counting = makeView(countingViewClass(), CGRectMake(10, 20, 100, 50));
    send<void(double)>(counting, SEL_("setAlpha:"), 0.5);
    send<void(bool)>(counting, SEL_("setClipsToBounds:"), true);
    send<void(id)>(container, SEL_("addSubview:"), counting);

    id card = makeCard();
    send<void(id)>(container, SEL_("addSubview:"), card);
    send<void(id)>(counting, SEL_("setCompanionView:"), card);

    id hiddenView = makeView(UIViewClass(), CGRectMake(300, 20, 40, 40));
    send<void(bool)>(hiddenView, SEL_("setHidden:"), true);
    send<void(bool)>(hiddenView, SEL_("setUserInteractionEnabled:"), false);
    send<void(id)>(container, SEL_("addSubview:"), hiddenView);

    addPinnedView(container, card);
    addLabelImageAndMaterial(container);

    // Above every subview: a layer of the container's own, last among its sublayers.
    id marker = send<id()>(objc_getClass("CALayer"), SEL_("layer"));
    send<void(id)>(marker, SEL_("setName:"), NSStr("marker"));
    send<void(id)>(send<id()>(container, SEL_("layer")), SEL_("addSublayer:"), marker);

    id plain = makeView(countingViewClass(), CGRectMake(0, 0, 390, 200));
    return { { "main", container }, { "second", plain } };
}

} // namespace

void sim::addTestScene(SceneRegistry& registry) { registry.add(kTestSceneIdentifier, buildTestScene); }
