// Host classes looked up by name once and kept.
#include "tests/support/UniqueNames.h"
#include "tweak/core/KeptClass.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumiqa;

namespace {

TEST(KeptClass, LooksAgainWhileMissingAndKeepsTheClassOnceFound)
{
    const std::string name = uniqueName("LateHostClass");
    KeptClass kept { name.c_str() };
    EXPECT_EQ(kept.get(), nullptr);
    EXPECT_EQ(kept.get(), nullptr) << "still missing";

    // A bundle loaded later brings the class in.
    Class cls = objc_allocateClassPair(objc_getClass("NSObject"), name.c_str());
    objc_registerClassPair(cls);
    EXPECT_EQ(kept.get(), cls);
    EXPECT_EQ(kept.get(), cls);
}

} // namespace
