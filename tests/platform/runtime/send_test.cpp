/*
 * Checks message sends with typed arguments and results, from plain numbers to nested structs,
 * along with the ways a send can fail. Echo registers a fresh class whose methods are captureless
 * lambdas, and most tests send to an instance of it through send<Result(Arguments)>. That template
 * signature must equal the method's own, or the process stops with a message. A resolved method is
 * kept in the class's cache under the selector's index, and an equal signature constant from
 * another library is kept beside it in `aliases`.
 */
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

namespace {

// A class whose methods echo typed values back, so each argument and result kind round-trips.
struct Echo {
    Class cls;
    Echo()
    {
        cls = objc_allocateClassPair(objc_getClass("NSObject"), uniqueName("Echo").c_str());
        // The unary plus turns the lambda into a plain function pointer. No encoding is passed,
        // since the runtime derives the signature from the pointer's type.
        class_addMethod(
            cls, sel("scale:by:"), +[](id, SEL, double value, double factor) { return value * factor; });
        class_addMethod(
            cls, sel("negate:"), +[](id, SEL, bool flag) { return !flag; });
        class_addMethod(
            cls, sel("inset:by:"), +[](id, SEL, CGRect rect, UIEdgeInsets insets) {
                return CGRectMake(rect.origin.x + insets.left, rect.origin.y + insets.top,
                    rect.size.width - insets.left - insets.right, rect.size.height - insets.top - insets.bottom);
            });
        class_addMethod(
            cls, sel("apply:to:"), +[](id, SEL, CGAffineTransform t, CGPoint p) {
                return CGPointMake(t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty);
            });
        class_addMethod(
            cls, sel("area:"), +[](id, SEL, CGSize size) { return size.width * size.height; });
        // The return type is spelled out because a bare 42 would make the method return int, and
        // the long long sends below would then be refused.
        class_addMethod(
            cls, sel("count"), +[](id, SEL) -> long long { return 42; });
        class_addMethod(
            cls, sel("me"), +[](id self, SEL) { return self; });
        // The class of a class object is its metaclass, so this adds a class method, sent to
        // echo.cls itself and not to an instance.
        class_addMethod(
            object_getClass(cls), sel("answer"), +[](id, SEL) { return 7; });
        objc_registerClassPair(cls);
    }
};

TEST(Send, CarriesTypedArgumentsAndResults)
{
    Echo echo;
    Ref<Object> object = adopt(class_createInstance(echo.cls));
    EXPECT_DOUBLE_EQ((send<double(double, double)>(object, sel("scale:by:"), 1.5, 4.0)), 6.0);
    EXPECT_TRUE(send<bool(bool)>(object, sel("negate:"), false));
    // The insets are top 1, left 2, bottom 3, right 4: the origin moves to (2, 1), the width
    // becomes 100 - 2 - 4 = 94 and the height 50 - 1 - 3 = 46.
    EXPECT_EQ((send<CGRect(CGRect, UIEdgeInsets)>(
                  object, sel("inset:by:"), CGRectMake(0, 0, 100, 50), UIEdgeInsetsMake(1, 2, 3, 4))),
        CGRectMake(2, 1, 94, 46));
    // x is 2 * 1 + 0 * 1 + 10 = 12 and y is 0 * 1 + 3 * 1 + 20 = 23.
    EXPECT_EQ((send<CGPoint(CGAffineTransform, CGPoint)>(
                  object, sel("apply:to:"), CGAffineTransform { 2, 0, 0, 3, 10, 20 }, CGPointMake(1, 1))),
        CGPointMake(12, 23));
    EXPECT_DOUBLE_EQ(send<double(CGSize)>(object, sel("area:"), CGSizeMake(3, 4)), 12);
    EXPECT_EQ(countOf(object), 42);
    EXPECT_EQ(send<id()>(object, sel("me")), object.get());
    EXPECT_EQ(send<int()>(echo.cls, sel("answer")), 7);
}

// With a null receiver there is no class to search, so neither the selector nor the signature is
// checked and the result is the zero value of its type, structs included.
TEST(Send, ToNoObjectYieldsZero)
{
    EXPECT_EQ(send<double(double, double)>(nullptr, sel("scale:by:"), 1.0, 2.0), 0.0);
    EXPECT_FALSE(send<bool(bool)>(nullptr, sel("negate:"), false));
    EXPECT_EQ((send<CGRect(CGRect, UIEdgeInsets)>(nullptr, sel("inset:by:"), CGRectMake(1, 2, 3, 4), UIEdgeInsets {})),
        CGRectZero);
    EXPECT_EQ(send<id()>(nullptr, sel("anything")), nullptr);
    send<void()>(nullptr, sel("noSuchSelector")); // no effect, no stop
}

TEST(Send, TypeEncodingsDeriveFromTheSignature)
{
    Echo echo;
    // The result comes first, then the receiver as @, the selector as : and the declared
    // arguments. Structs are written with their name and nested fields.
    EXPECT_STREQ(method_getTypeEncoding(class_getInstanceMethod(echo.cls, sel("scale:by:"))), "d@:dd");
    EXPECT_STREQ(method_getTypeEncoding(class_getInstanceMethod(echo.cls, sel("inset:by:"))),
        "{CGRect={CGPoint=dd}{CGSize=dd}}@:{CGRect={CGPoint=dd}{CGSize=dd}}{UIEdgeInsets=dddd}");
    EXPECT_STREQ(method_getTypeEncoding(class_getInstanceMethod(echo.cls, sel("me"))), "@@:");
}

using SendDeathTest = ::testing::Test;

// A library built with hidden symbols holds its own copy of each signature constant. Its calls
// are recognised as the same signature and then served from the cache, beside the method's own.
TEST(Send, AnotherLibrarysCopyOfASignatureSendsThroughTheCache)
{
    Echo echo;
    auto object = adopt(class_createInstance(echo.cls));
    using Fn = long long (*)(id, SEL);
    // Equal in type to the constant used here but at another address, which is how another
    // library's copy looks to the runtime.
    const Signature otherCopy { &typeid(Fn) };
    SEL count = sel("count");

    // Calling resolve directly stands in for a send compiled into that other library.
    IMP resolved = runtime_detail::resolve(echo.cls, count, &otherCopy);
    EXPECT_EQ(reinterpret_cast<Fn>(resolved)(object, count), 42);
    // An ASSERT, because the next check indexes this table.
    ASSERT_NE(echo.cls->aliases, nullptr);
    EXPECT_EQ(echo.cls->aliases[count->index], &otherCopy);
    EXPECT_EQ(echo.cls->cache[count->index].signature, signatureOf<Fn>()) << "the method keeps its own constant";

    EXPECT_EQ(send<long long()>(object, count), 42);
    EXPECT_EQ(echo.cls->aliases[count->index], &otherCopy) << "a call with the method's own constant keeps the alias";
}

TEST(SendDeathTest, UnrecognisedSelectorNamesClassSelectorAndSignature)
{
    Echo echo;
    Ref<Object> object = adopt(class_createInstance(echo.cls));
    // The class name differs from one Echo to the next, so the pattern is built from it. The
    // leading "-" stands for an instance; the class receiver below is reported with "+".
    const std::string pattern
        = std::string("-\\[") + class_getName(echo.cls) + " frobnicate:\\]: unrecognized selector.*bool";
    EXPECT_DEATH(send<bool(double)>(object, sel("frobnicate:"), 1.0), pattern);
    EXPECT_DEATH(
        send<void()>(echo.cls, sel("frobnicate")), "\\+\\[.* frobnicate\\]: unrecognized selector sent to class");
}

TEST(SendDeathTest, WrongSignatureStopsWithBothSignatures)
{
    Echo echo;
    Ref<Object> object = adopt(class_createInstance(echo.cls));
    // The signature has to match exactly: float would convert to double in a normal C++ call, but
    // here it stops the process. The message also lists the receiver and selector, the two
    // arguments each method takes first.
    EXPECT_DEATH(send<double(float, double)>(object, sel("scale:by:"), 1.0f, 2.0),
        "scale:by:\\] has the signature double \\(\\*\\)\\(Object\\*, Selector const\\*, double, double\\) but was "
        "called "
        "as double \\(\\*\\)\\(Object\\*, Selector const\\*, float, double\\)");
    // A different result type alone is enough to refuse the send.
    EXPECT_DEATH(send<int()>(object, sel("count")), "count\\] has the signature long long");
}

} // namespace
