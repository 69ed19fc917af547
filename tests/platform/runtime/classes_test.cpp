/*
 * Checks how classes are named, linked and questioned: registration, the metaclass chain,
 * introspection by message and selector identity. Most classes come from makeClass, which
 * allocates and registers in one go; the first test takes the two steps apart to look at the state
 * between them. Names come from uniqueName because a registered name cannot be used again in the
 * process.
 */
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/Send.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

namespace {

// The name must be unused: allocation returns null for a taken one, and the result goes on to
// registration unchecked.
Class makeClass(Class super, const std::string& name)
{
    Class cls = objc_allocateClassPair(super, name.c_str());
    objc_registerClassPair(cls);
    return cls;
}

TEST(Classes, AreFoundByNameOnlyOnceRegistered)
{
    const std::string name = uniqueName("Widget");
    EXPECT_EQ(objc_getClass(name.c_str()), nullptr);
    Class cls = objc_allocateClassPair(objc_getClass("NSObject"), name.c_str());
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(objc_getClass(name.c_str()), nullptr) << "still being built";
    // The name is reserved from allocation on, even though lookup does not find the class until it
    // is registered.
    EXPECT_EQ(objc_allocateClassPair(objc_getClass("NSObject"), name.c_str()), nullptr) << "name taken";
    objc_registerClassPair(cls);
    EXPECT_EQ(objc_getClass(name.c_str()), cls);
    EXPECT_EQ(objc_getClass("NoSuchClassAnywhere"), nullptr);
    EXPECT_EQ(objc_getClass(nullptr), nullptr);
}

TEST(Classes, MetaclassesFollowTheClassChain)
{
    Class root = objc_getClass("NSObject");
    Class base = makeClass(root, uniqueName("Base"));
    Class derived = makeClass(base, uniqueName("Derived"));
    Class meta = object_getClass(derived);
    EXPECT_TRUE(class_isMetaClass(meta));
    EXPECT_EQ(class_getSuperclass(meta), object_getClass(base));
    EXPECT_EQ(object_getClass(meta), object_getClass(root)) << "a metaclass's class is the root metaclass";
    // The chain closes here: above the root metaclass stands the root class itself. That is why a
    // class also answers the root's instance methods, such as isEqual: in the next test.
    EXPECT_EQ(class_getSuperclass(object_getClass(root)), root);
}

TEST(Classes, IntrospectionThroughMessages)
{
    Class root = objc_getClass("NSObject");
    Class base = makeClass(root, uniqueName("Base"));
    Class derived = makeClass(base, uniqueName("Derived"));
    Ref<Object> object = adopt(send<id()>(derived, sel("new")));

    EXPECT_EQ(send<Class()>(object, sel("class")), derived);
    EXPECT_EQ(send<Class()>(derived, sel("class")), derived) << "+class is the class itself";
    EXPECT_TRUE(isKindOf(object, base));
    EXPECT_TRUE(isKindOf(object, root));
    // Membership asks for the exact class, while isKindOf also accepts the superclasses.
    EXPECT_FALSE(send<bool(Class)>(object, sel("isMemberOfClass:"), base));
    EXPECT_TRUE(send<bool(Class)>(object, sel("isMemberOfClass:"), derived));
    EXPECT_FALSE(isKindOf(object, nullptr));
    EXPECT_TRUE(respondsTo(object, sel("init")));
    EXPECT_FALSE(respondsTo(object, sel("noSuchThing")));
    EXPECT_TRUE(respondsTo(derived, sel("alloc"))) << "classes answer class methods";
    EXPECT_TRUE(respondsTo(derived, sel("isEqual:"))) << "and the root's instance methods";
}

TEST(Classes, SelectorsAreInterned)
{
    // The std::string puts the same characters at another address, so equal selectors show that
    // the lookup goes by content and not by pointer.
    EXPECT_EQ(sel_registerName("setFrame:"), sel_registerName(std::string("setFrame:").c_str()));
    EXPECT_NE(sel_registerName("setFrame:"), sel_registerName("frame"));
    EXPECT_STREQ(sel_getName(sel("layoutSubviews")), "layoutSubviews");
}

} // namespace
