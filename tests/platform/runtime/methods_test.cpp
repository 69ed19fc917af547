/*
 * Changes method tables at run time and checks that sends already made through the caches see the
 * change. Each test builds its own Family, whose constructor creates four related classes and
 * sends `value` once to an instance of each. The test then adds, replaces or super-sends, and
 * mostly judges the outcome by values(). The three free functions return different numbers, so a
 * result such as 1, 3, 2, 3 tells which implementation each class reached.
 */
#include "platform/runtime/Send.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

namespace {

int baseValue(id, SEL) { return 1; }
int derivedValue(id, SEL) { return 2; }
int replacedValue(id, SEL) { return 3; }

// Base defines -value; Inheritor inherits it, Overrider defines its own, Grandchild inherits
// from Inheritor. Each test sends first, so every cache holds the method before a change.
struct Family {
    Class base, inheritor, overrider, grandchild;
    Ref<Object> b, i, o, g;
    Family()
    {
        Class root = objc_getClass("NSObject");
        base = objc_allocateClassPair(root, uniqueName("Base").c_str());
        class_addMethod(base, sel("value"), baseValue);
        objc_registerClassPair(base);
        // No method is added here, so a send to this class has to find `value` in base.
        inheritor = objc_allocateClassPair(base, uniqueName("Inheritor").c_str());
        objc_registerClassPair(inheritor);
        overrider = objc_allocateClassPair(base, uniqueName("Overrider").c_str());
        class_addMethod(overrider, sel("value"), derivedValue);
        objc_registerClassPair(overrider);
        grandchild = objc_allocateClassPair(inheritor, uniqueName("Grandchild").c_str());
        objc_registerClassPair(grandchild);
        b = adopt(class_createInstance(base));
        i = adopt(class_createInstance(inheritor));
        o = adopt(class_createInstance(overrider));
        g = adopt(class_createInstance(grandchild));
        // Base, inheritor and grandchild all reach baseValue and give 1; only the overrider gives
        // 2. A later change that left a stale cache entry behind would show as one of these old
        // numbers.
        EXPECT_EQ(values(), (std::vector { 1, 1, 2, 1 }));
    }
    // Results come in the fixed order base, inheritor, overrider, grandchild, which the expected
    // vectors rely on.
    std::vector<int> values() const
    {
        SEL value = sel("value");
        return { send<int()>(b, value), send<int()>(i, value), send<int()>(o, value), send<int()>(g, value) };
    }
};

TEST(Methods, AddingOverridesAnInheritedMethodButNotAnOwnOne)
{
    Family family;
    EXPECT_TRUE(class_addMethod(family.inheritor, sel("value"), replacedValue));
    EXPECT_EQ(family.values(), (std::vector { 1, 3, 2, 3 })) << "the override reaches the grandchild too";
    // Adding never replaces: base has its own `value`, so the call returns false and baseValue
    // stays.
    EXPECT_FALSE(class_addMethod(family.base, sel("value"), replacedValue));
    EXPECT_EQ(send<int()>(family.b, sel("value")), 1) << "the class's own method stays";
    EXPECT_FALSE(class_addMethod(nullptr, sel("value"), replacedValue));
}

TEST(Methods, ReplacingReturnsThePreviousAndReachesOnlyInheritors)
{
    Family family;
    // The record belongs to base and is changed in place, so the two classes that inherit it go
    // from 1 to 3 as well.
    auto previous = method_setImplementation(class_getOwnMethod(family.base, sel("value")), replacedValue);
    EXPECT_EQ(previous, &baseValue);
    EXPECT_EQ(family.values(), (std::vector { 3, 3, 2, 3 })) << "the overrider keeps its own";
    EXPECT_EQ(method_setImplementation(static_cast<Method>(nullptr), replacedValue), nullptr);
}

// A library with its own copy of the signature constant replaces only the implementation: the
// method keeps the constant its own library's calls carry, and those stay in the cache.
TEST(Methods, AReplacementWithAnotherCopyOfTheSignatureKeepsTheMethodsConstant)
{
    Family family;
    using Fn = int (*)(id, SEL);
    // Same type_info but a different address, so comparing the constants by pointer tells the two
    // apart while comparing their types does not.
    const Signature otherCopy { &typeid(Fn) };
    Method method = class_getOwnMethod(family.base, sel("value"));
    method_setImplementation(method, reinterpret_cast<IMP>(&replacedValue), &otherCopy);
    EXPECT_EQ(method_getSignature(method), signatureOf<Fn>());
    EXPECT_EQ(family.values(), (std::vector { 3, 3, 2, 3 }));
    // The sends in values() just above have filled base's entry again, so this reads what the
    // cache holds after the replacement.
    EXPECT_EQ(family.base->cache[sel("value")->index].signature, signatureOf<Fn>());
}

TEST(Methods, ReplaceMethodAddsWhereOnlyInherited)
{
    Family family;
    // With no `value` of its own the inheritor gains one, and null reports that nothing was
    // replaced. The second call finds that own method and hands back replacedValue.
    EXPECT_EQ(class_replaceMethod(family.inheritor, sel("value"), replacedValue), nullptr);
    EXPECT_EQ(family.values(), (std::vector { 1, 3, 2, 3 }));
    EXPECT_EQ(class_replaceMethod(family.inheritor, sel("value"), derivedValue), &replacedValue);
    EXPECT_EQ(family.values(), (std::vector { 1, 2, 2, 2 }));
}

TEST(Methods, SuperSendsStartAboveTheGivenClass)
{
    Family family;
    // For this object object_getClass(self) is the overrider, so the search starts at base and
    // gives 1 instead of the overrider's own 2.
    class_addMethod(
        family.overrider, sel("superValue"),
        +[](id self, SEL) { return sendSuper<int()>(object_getClass(self), self, sel("value")); });
    EXPECT_EQ(send<int()>(family.o, sel("superValue")), 1);
}

using MethodsDeathTest = ::testing::Test;

TEST(MethodsDeathTest, AnImplementationOfAnotherSignatureIsRefused)
{
    Family family;
    // The lambda returns double where the method returns int. EXPECT_DEATH runs the call in a
    // child process, so this one survives the stop.
    EXPECT_DEATH(method_setImplementation(
                     class_getOwnMethod(family.base, sel("value")), +[](id, SEL) { return 1.0; }),
        "cannot set the implementation of -\\[.* value\\]");
}

} // namespace
