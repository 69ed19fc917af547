// Reading host objects' private fields by name.
#include "platform/runtime/Send.h"
#include "tests/support/UniqueNames.h"
#include "tweak/core/ReadField.h"

#include <gtest/gtest.h>

using namespace lumiqa;

namespace {

// A host view whose superclass declares the object field `_backgroundView` and a number field,
// and which itself declares `_materialView`.
struct Host {
    Class base = objc_allocateClassPair(objc_getClass("NSObject"), uniqueName("FieldBase").c_str());
    Class leaf = nullptr;
    Ref<Object> object;
    Ref<Object> background;

    Host()
    {
        class_addIvar(base, "_backgroundView", sizeof(id), 3, "@");
        class_addIvar(base, "_scale", sizeof(double), 3, "d");
        objc_registerClassPair(base);
        leaf = objc_allocateClassPair(base, uniqueName("FieldLeaf").c_str());
        class_addIvar(leaf, "_materialView", sizeof(id), 3, "@");
        objc_registerClassPair(leaf);
        object = adopt(class_createInstance(leaf));
        background = adopt(class_createInstance(base));
        object_setIvar(object, class_getInstanceVariable(leaf, "_backgroundView"), background);
        object_ivarStorage<double>(object, class_getInstanceVariable(leaf, "_scale")) = 2.0;
    }
};

TEST(ReadField, FindsAFieldOfASuperclassOnTheRunTimeClass)
{
    Host host;
    EXPECT_EQ(readField(host.object, "_backgroundView"), host.background.get());
    const uint32_t count = host.background->retainCount();
    readField(host.object, "_backgroundView");
    EXPECT_EQ(host.background->retainCount(), count) << "a plain read takes no reference";
}

TEST(ReadField, YieldsNoneWhereThereIsNoObjectToRead)
{
    Host host;
    struct Case {
        id object;
        const char* field;
        const char* why;
    } cases[] = {
        { host.object, "_noSuchField", "no class in the chain declares it" },
        { host.object, "_materialView", "the field holds no object" },
        { host.object, "_scale", "the field is not an object field" },
        { nullptr, "_backgroundView", "no object" },
        { host.background, "_materialView", "declared only by a subclass" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(readField(c.object, c.field), nullptr) << c.why;
}

} // namespace
