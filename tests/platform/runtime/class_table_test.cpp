/*
 * Builds classes from tables of rows and checks them through the runtime's own lookups and by
 * sending messages to instances. The small functions below serve as method implementations, and
 * their C++ types are what the type encodings are derived from. Registered names are taken for the
 * whole process, so each test gets its names from uniqueName. Tables that must be rejected are
 * tried inside EXPECT_DEATH, which runs the statement in a child process and leaves this one's
 * classes as they were.
 */
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Send.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

double half(id, SEL, double value) { return value / 2; }
// Looks the ivar up by name on each call, since its place in the object is settled only when the
// class is built. Reading and writing go through the same storage reference, so setCount: followed
// by count returns the value just set.
long count(id self, SEL)
{
    return object_ivarStorage<long>(self, class_getInstanceVariable(object_getClass(self), "_count"));
}
void setCount(id self, SEL, long value)
{
    object_ivarStorage<long>(self, class_getInstanceVariable(object_getClass(self), "_count")) = value;
}
// Sent to a class, self is the class, which lets the test recognise the receiver by comparing
// pointers.
id made(id self, SEL) { return self; }
bool shared(id, SEL) { return true; }

TEST(ClassTable, DefinesTheClassItsRowsDescribe)
{
    const std::string name = uniqueName("Tabled");
    Class cls = defineClass({
        .name = name.c_str(),
        .superclass = objc_getClass("NSObject"),
        .ivars = { objectIvar("_title"), scalarIvar<long>("_count") },
        .properties = { { "count", { { "Tq", "" }, { "N", "" } } } },
        .methods = { { "half:", half }, { "count", count }, { "setCount:", setCount } },
        .classMethods = { { "made", made } },
        .shared = { { .ivars = { objectIvar("_sharedView") }, .methods = { { "isShared", shared } } } },
    });

    ASSERT_EQ(objc_getClass(name.c_str()), cls) << "registered";
    // Reads as a double returned, then self, the selector and a double argument, matching half(id,
    // SEL, double).
    EXPECT_STREQ(method_getTypeEncoding(class_getOwnMethod(cls, sel("half:"))), "d@:d")
        << "the encoding comes from the implementation's type";
    EXPECT_STREQ(ivar_getTypeEncoding(class_getInstanceVariable(cls, "_count")), "q");
    EXPECT_STREQ(ivar_getTypeEncoding(class_getInstanceVariable(cls, "_title")), "@");
    // This ivar was given in the .shared block, whose rows end up on the class itself, like
    // isShared below.
    EXPECT_NE(class_getInstanceVariable(cls, "_sharedView"), nullptr);
    EXPECT_NE(class_getProperty(cls, "count"), nullptr);
    EXPECT_EQ(send<id()>(cls, sel("made")), static_cast<id>(cls)) << "class methods go on the metaclass";

    Ref<Object> object = adopt(send<id()>(cls, sel("new")));
    EXPECT_EQ(send<double(double)>(object, sel("half:"), 5.0), 2.5);
    send<void(long)>(object, sel("setCount:"), 7);
    EXPECT_EQ(send<long()>(object, sel("count")), 7);
    EXPECT_TRUE(send<bool()>(object, sel("isShared")));
}

TEST(ClassTable, RecordsTheImageOfTheCodeThatDefinesTheClass)
{
    const std::string name = uniqueName("Imaged");
    Class cls = defineClass({ .name = name.c_str(), .superclass = objc_getClass("NSObject") });
    // Made by calling the runtime directly from this file, so its image is the reference for the
    // class made through defineClass.
    Class plain = objc_allocateClassPair(objc_getClass("NSObject"), uniqueName("Plain").c_str());
    objc_registerClassPair(plain);
    // The table is read in the platform's library, but the class belongs to the test binary.
    const std::string image = class_getImageName(cls);
    EXPECT_FALSE(image.empty());
    EXPECT_EQ(image, class_getImageName(plain));
}

// The counterpart of half: for 8 it gives 16 where half gives 4, so the result shows which
// implementation answered.
double twice(id, SEL, double value) { return value * 2; }

TEST(ClassTable, AddedRowsFillInWhatTheClassLacksOrStopOnWhatItDefines)
{
    Class cls = defineClass({
        .name = uniqueName("Extended").c_str(),
        .superclass = objc_getClass("NSObject"),
        .methods = { { "half:", half } },
    });
    addMethods(cls, { { "half:", twice }, { "twice:", twice } }, DefinedMethod::Stays);
    Ref<Object> object = adopt(send<id()>(cls, sel("new")));
    EXPECT_EQ(send<double(double)>(object, sel("half:"), 8.0), 4.0) << "the class's own method stays";
    EXPECT_EQ(send<double(double)>(object, sel("twice:"), 8.0), 16.0);
    // Without DefinedMethod::Stays, a row for a method the class already defines is an error.
    EXPECT_DEATH(addMethods(cls, { { "half:", twice } }), "method half: is given twice");
}

using ClassTableDeathTest = testing::Test;

TEST_F(ClassTableDeathTest, StopsOnATableThatIsWrong)
{
    const std::string name = uniqueName("Twice");
    // This first definition runs outside EXPECT_DEATH, so the name is already registered when the
    // second one is tried. The later cases use fresh names, so they can stop only at the repeated
    // row.
    defineClass({ .name = name.c_str(), .superclass = objc_getClass("NSObject") });
    EXPECT_DEATH(defineClass({ .name = name.c_str(), .superclass = objc_getClass("NSObject") }), "name is taken");
    EXPECT_DEATH(defineClass({ .name = uniqueName("Repeats").c_str(),
                     .superclass = objc_getClass("NSObject"),
                     .methods = { { "half:", half }, { "half:", half } } }),
        "method half: is given twice");
    EXPECT_DEATH(defineClass({ .name = uniqueName("RepeatsIvar").c_str(),
                     .superclass = objc_getClass("NSObject"),
                     .ivars = { objectIvar("_a"), objectIvar("_a") } }),
        "ivar _a is given twice");
}

} // namespace
