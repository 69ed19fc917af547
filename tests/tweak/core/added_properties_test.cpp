// Properties added to host classes at run time: declaration, accessor encodings and storage.
#include "platform/materials/MaterialMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Send.h"
#include "tests/support/UniqueNames.h"
#include "tweak/core/AddedProperties.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumiqa;

namespace {

PropertyKey overlayKey;
PropertyKey materialKey;

Class newClass(const char* stem)
{
    Class cls = defineClass({
        .name = uniqueName(stem).c_str(),
        .superclass = objc_getClass("NSObject"),
    });
    return cls;
}

// A host view class decorated with two properties, each with its own key.
Class decoratedClass()
{
    static Class cls = [] {
        Class made = newClass("DecoratedView");
        addProperty(made, "overlayGlassView", "UIView", propertyAccessors<&overlayKey>());
        addProperty(made, "materialView", "MTMaterialView", propertyAccessors<&materialKey>());
        return made;
    }();
    return cls;
}

Ref<Object> make(Class cls) { return adopt(class_createInstance(cls)); }

id overlayOf(id view) { return send<id()>(view, SEL_("overlayGlassView")); }
void setOverlay(id view, id value) { send<void(id)>(view, SEL_("setOverlayGlassView:"), value); }

TEST(AddedProperties, DeclareTheAttributesAndAccessorEncodings)
{
    struct Case {
        const char* property;
        const char* setter;
        const char* attributes;
    } cases[] = {
        { "overlayGlassView", "setOverlayGlassView:", "T@\"UIView\",&,N" },
        { "materialView", "setMaterialView:", "T@\"MTMaterialView\",&,N" },
    };
    for (const Case& c : cases) {
        Property property = class_getProperty(decoratedClass(), c.property);
        ASSERT_NE(property, nullptr) << c.property;
        EXPECT_STREQ(property_getAttributes(property), c.attributes);

        Method getter = class_getOwnMethod(decoratedClass(), sel(c.property));
        Method setter = class_getOwnMethod(decoratedClass(), sel(c.setter));
        ASSERT_NE(getter, nullptr) << c.property;
        ASSERT_NE(setter, nullptr) << c.setter;
        EXPECT_STREQ(method_getTypeEncoding(getter), "@@:");
        EXPECT_STREQ(method_getTypeEncoding(setter), "v@:@");
    }
}

TEST(AddedProperties, GetterOfAnUndecoratedObjectYieldsNoneAndCreatesNothing)
{
    auto view = make(decoratedClass());
    EXPECT_EQ(overlayOf(view), nullptr);
    EXPECT_EQ(overlayOf(view), nullptr);
    EXPECT_EQ(objc_getAssociatedObject(view, &overlayKey), nullptr);
}

TEST(AddedProperties, SetterHoldsStronglyAndReleasesWhatItReplaces)
{
    auto view = make(decoratedClass());
    auto first = make(newClass("Glass"));
    auto second = make(first->isa());
    Weak<Object> firstWatch(first.get());
    Weak<Object> secondWatch(second.get());

    setOverlay(view, first);
    first = nullptr;
    ASSERT_NE(firstWatch.get(), nullptr) << "the property keeps its object alive";
    EXPECT_EQ(overlayOf(view), firstWatch.get());

    setOverlay(view, second);
    second = nullptr;
    EXPECT_EQ(firstWatch.get(), nullptr) << "the replaced object is released";
    EXPECT_EQ(overlayOf(view), secondWatch.get());

    view = nullptr;
    EXPECT_EQ(secondWatch.get(), nullptr) << "released with the host object";
}

TEST(AddedProperties, StoringNoneEmptiesTheSlot)
{
    auto view = make(decoratedClass());
    auto glass = make(newClass("Glass"));
    Weak<Object> watch(glass.get());
    setOverlay(view, glass);
    glass = nullptr;
    setOverlay(view, nullptr);
    EXPECT_EQ(overlayOf(view), nullptr);
    EXPECT_EQ(watch.get(), nullptr);
}

TEST(AddedProperties, EachAccessorPairHasItsOwnKey)
{
    auto view = make(decoratedClass());
    auto overlay = make(newClass("Glass"));
    auto material = make(overlay->isa());
    setOverlay(view, overlay);
    send<void(id)>(view.get(), sel("setMaterialView:"), material.get());

    EXPECT_EQ(overlayOf(view), overlay.get());
    EXPECT_EQ(materialViewOf(view.get()), material.get());
    EXPECT_EQ(objc_getAssociatedObject(view, &overlayKey), overlay.get());
    EXPECT_EQ(objc_getAssociatedObject(view, &materialKey), material.get());
}

id ownOverlay(id self, SEL) { return self; }

TEST(AddedProperties, AClassKeepsAMethodItAlreadyDefines)
{
    Class cls = newClass("HostWithGetter");
    class_addMethod(cls, sel("overlayGlassView"), ownOverlay);
    addProperty(cls, "overlayGlassView", "UIView", propertyAccessors<&overlayKey>());

    auto view = make(cls);
    EXPECT_EQ(overlayOf(view), view.get()) << "the class's own getter stays";
    EXPECT_TRUE(class_respondsToSelector(cls, sel("setOverlayGlassView:"))) << "the missing setter is still added";
    EXPECT_NE(class_getProperty(cls, "overlayGlassView"), nullptr);

    addProperty(nullptr, "overlayGlassView", "UIView", propertyAccessors<&overlayKey>()); // no class: nothing
}

} // namespace
