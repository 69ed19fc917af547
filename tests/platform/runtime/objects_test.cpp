// Instance variables, properties, associated objects and object lifetime.
#include "platform/runtime/Send.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the order in which tracked objects are deallocated.
std::vector<std::string> deaths;

// The destructor body runs while `label` is still alive, so the name can be recorded. The list is
// shared by all tests here, so a test that reads it clears it first.
struct Tracked : Object {
    std::string label;
    ~Tracked() override { deaths.push_back(label); }
};

// Made once, on first use, and shared by the tests; the native class pair is what lets tracked()
// cast a new instance to Tracked.
Class trackedClass()
{
    static Class cls = [] {
        Class made = objc_allocateNativeClassPair<Tracked>(objc_getClass("NSObject"), uniqueName("Tracked").c_str());
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

// The returned Ref takes over the creation reference, so the object starts with a count of 1 and
// dies with its last holder.
Ref<Tracked> tracked(const std::string& label)
{
    auto object = adopt(static_cast<Tracked*>(class_createInstance(trackedClass())));
    object->label = label;
    return object;
}

// A tracked class with a run-time object ivar, like a host class with a private field.
Class holderClass()
{
    static Class cls = [] {
        Class made = objc_allocateClassPair(trackedClass(), uniqueName("Holder").c_str());
        // Ivars must be added between allocation and registration. The "@" encoding marks an
        // object field, which is retained when set and released on deallocation; "d" marks a plain
        // double.
        class_addIvar(made, "_backgroundView", sizeof(id), 3, "@");
        class_addIvar(made, "_scale", sizeof(double), 3, "d");
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}

TEST(Ivars, AreFoundByNameThroughTheSuperclassChain)
{
    // The subclass adds no fields, so finding one through it means climbing to the holder class.
    Class sub = objc_allocateClassPair(holderClass(), uniqueName("SubHolder").c_str());
    objc_registerClassPair(sub);
    auto holder = adopt(static_cast<Tracked*>(class_createInstance(sub)));
    Ivar field = class_getInstanceVariable(sub, "_backgroundView");
    ASSERT_NE(field, nullptr) << "declared by the superclass";
    EXPECT_EQ(object_getIvar(holder, field), nullptr) << "fields start empty";

    auto view = tracked("view");
    object_setIvar(holder, field, view);
    EXPECT_EQ(object_getIvar(holder, field), view.get());
    // One reference belongs to the local `view` and one to the field.
    EXPECT_EQ(view->retainCount(), 2u) << "object ivars hold strongly";
    // The double is written straight into the instance's storage. The object field is read again
    // afterwards, because a wrong offset would have overwritten it.
    object_ivarStorage<double>(holder, class_getInstanceVariable(sub, "_scale")) = 2.5;
    EXPECT_EQ(object_getIvar(holder, field), view.get()) << "neighbouring fields do not overlap";

    EXPECT_EQ(class_getInstanceVariable(sub, "_noSuchField"), nullptr);
    EXPECT_EQ(object_getIvar(holder, nullptr), nullptr);
    // Reading with a null field or from a null object gives null instead of stopping.
    EXPECT_EQ(object_getIvar(nullptr, field), nullptr);
    EXPECT_FALSE(class_addIvar(sub, "_late", 8, 3, "@")) << "registered classes take no new ivars";
}

TEST(Properties, KeepTheirAttributeString)
{
    Class cls = objc_allocateClassPair(objc_getClass("NSObject"), uniqueName("Decorated").c_str());
    objc_registerClassPair(cls);
    const objc_property_attribute_t attributes[] = { { "T", "@\"UIView\"" }, { "&", "" }, { "N", "" } };
    EXPECT_TRUE(class_addProperty(cls, "overlayGlassView", attributes, 3));
    EXPECT_FALSE(class_addProperty(cls, "overlayGlassView", attributes, 3));
    // Each pair is written as its name followed directly by its value, and the pairs are joined by
    // commas: T and @"UIView" become T@"UIView".
    EXPECT_STREQ(property_getAttributes(class_getProperty(cls, "overlayGlassView")), "T@\"UIView\",&,N");
    EXPECT_EQ(class_getProperty(cls, "materialView"), nullptr);
    EXPECT_FALSE(class_addProperty(nullptr, "x", attributes, 3));
}

TEST(Associations, HoldStronglyPerKeyAndReleaseTheReplacedValue)
{
    // The keys are the addresses of these variables, not their contents; both hold 0 and still
    // name two separate associations.
    static const char firstKey = 0, secondKey = 0;
    deaths.clear();
    auto host = tracked("host");
    {
        auto first = tracked("first");
        objc_setAssociatedObject(host, &firstKey, first, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
        // The temporary Ref ends with this statement, which leaves the association as the only
        // owner.
        objc_setAssociatedObject(host, &secondKey, tracked("second"), OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    }
    EXPECT_TRUE(deaths.empty()) << "associated objects are kept alive";
    EXPECT_EQ(static_cast<Tracked*>(objc_getAssociatedObject(host, &firstKey))->label, "first");
    EXPECT_EQ(static_cast<Tracked*>(objc_getAssociatedObject(host, &secondKey))->label, "second");

    objc_setAssociatedObject(host, &firstKey, tracked("replacement"), OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    // Nothing else held "first" once the block ended, so replacing it deallocates it inside the
    // call.
    EXPECT_EQ(deaths, std::vector<std::string> { "first" });
    // Setting null removes the association and releases its value.
    objc_setAssociatedObject(host, &secondKey, nullptr, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    EXPECT_EQ(deaths, (std::vector<std::string> { "first", "second" }));
    EXPECT_EQ(objc_getAssociatedObject(host, &secondKey), nullptr);
}

TEST(Lifetime, DeallocationReleasesFieldsThenAssociatedObjects)
{
    static const char key = 0;
    deaths.clear();
    {
        auto holder = adopt(static_cast<Tracked*>(class_createInstance(holderClass())));
        holder->label = "holder";
        object_setIvar(holder, class_getInstanceVariable(holderClass(), "_backgroundView"), tracked("field"));
        objc_setAssociatedObject(holder, &key, tracked("associated"), OBJC_ASSOCIATION_RETAIN_NONATOMIC);
        EXPECT_TRUE(deaths.empty());
    }
    // The run-time field goes first, then ~Tracked records the holder, and the associated object
    // goes last. Code in a destructor can therefore still count on associated objects but not on
    // object ivars.
    EXPECT_EQ(deaths, (std::vector<std::string> { "field", "holder", "associated" }));
}

TEST(Lifetime, WeakReferencesZeroAndPoolsRelease)
{
    deaths.clear();
    // Declared outside the block so that it outlives both the object and the pool.
    Weak<Tracked> weak;
    {
        AutoreleasePool pool;
        auto object = tracked("pooled");
        weak = object.get();
        // The extra reference now belongs to the pool. `object` is destroyed before `pool`, being
        // declared after it, so the object lives on until the pool drains and only then is
        // "pooled" recorded.
        object->retain()->autorelease();
        EXPECT_EQ(weak.get(), object.get());
    }
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(deaths, std::vector<std::string> { "pooled" });
    // Copying a reference that has already been zeroed gives another empty one.
    Weak<Tracked> copy = weak;
    EXPECT_EQ(copy.get(), nullptr);
}

} // namespace
