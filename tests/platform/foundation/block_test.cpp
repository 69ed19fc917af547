// Blocks: every shape runs their bodies (a provider answers what its body answers), no block
// does nothing, a block outlives a body that drops the last reference to it, and a call of the
// wrong shape stops the process.
#include "platform/foundation/Block.h"
#include "platform/foundation/NSString.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The bodies capture locals by reference, which works because every call happens before this
// function returns. Calls on a null block are mixed in between, and the final counts show that
// they ran nothing.
TEST(Blocks, RunTheirBodiesWithTheFlagGiven)
{
    AutoreleasePool pool;
    int plainRuns = 0;
    std::vector<bool> flags;
    id plain = makeBlock([&] { ++plainRuns; });
    id withFinished = makeBlock([&](bool finished) { flags.push_back(finished); });

    callBlock(plain);
    callBlock(plain);
    callBlock(withFinished, true);
    callBlock(withFinished, false);
    callBlock(nullptr);
    callBlock(nullptr, true);
    id handed = nullptr;
    id withObject = makeObjectBlock([&](id argument) { handed = argument; });
    id argument = NSStr("handed");
    callObjectBlock(withObject, argument);
    callObjectBlock(nullptr, argument);
    std::vector<id> handedThree;
    id withThree = makeThreeObjectBlock([&](id first, id second, id third) { handedThree = { first, second, third }; });
    id second = NSStr("second");
    // The third argument is null on purpose: a null object must reach the body as an argument,
    // unlike a null block, which skips the call.
    callThreeObjectBlock(withThree, argument, second, nullptr);
    callThreeObjectBlock(nullptr, argument, second, nullptr);
    id provider = makeObjectProviderBlock([](id given) { return given; });

    EXPECT_EQ(callObjectProviderBlock(provider, argument), argument);
    // With no body to answer, a provider call on a null block yields null.
    EXPECT_EQ(callObjectProviderBlock(nullptr, argument), nullptr);
    EXPECT_EQ(handed, argument);
    EXPECT_EQ(handedThree, (std::vector<id> { argument, second, nullptr }));
    EXPECT_EQ(plainRuns, 2);
    EXPECT_EQ(flags, (std::vector<bool> { true, false }));
    EXPECT_STREQ(object_getClassName(plain), "NSBlock");
    EXPECT_TRUE(isBlock(withFinished));
    EXPECT_FALSE(isBlock(NSStr("not a block")));
}

TEST(Blocks, CopyAnswersTheSameBlockWithAnotherReference)
{
    AutoreleasePool pool;
    id block = makeBlock([] {});
    // Counts are compared relative to this value, so the test does not depend on how many
    // references a new block starts with.
    const uint32_t before = block->retainCount();
    // adopt adds no reference of its own, so the rise by one measured below comes from copy alone.
    Ref<Object> copied = adopt(send<id()>(block, sel("copy")));
    EXPECT_EQ(copied.get(), block);
    EXPECT_EQ(block->retainCount(), before + 1);
}

TEST(Blocks, StayAliveWhileTheirBodyDropsTheLastReference)
{
    // Declared outside the inner scope so that it outlives the pool. Once the pool is gone, this
    // is the block's one remaining reference.
    Ref<Object> holder;
    std::vector<int> seen;
    {
        AutoreleasePool pool;
        // Captured by value, so the copy lives inside the block. Reading it after `holder` is
        // cleared works only if the block has not been destroyed yet.
        int marker = 7;
        holder = makeBlock([&holder, &seen, marker] {
            holder = nullptr;       // the only reference left outside the call
            seen.push_back(marker); // reads the capture after the drop
        });
    }
    // get() passes a plain pointer and takes no reference, so the call itself has to keep the
    // block alive until its body returns.
    callBlock(holder.get());
    EXPECT_EQ(holder.get(), nullptr);
    EXPECT_EQ(seen, (std::vector<int> { 7 }));
}

// The message names the block's own shape first and the shape of the call second. The parentheses
// are escaped because the patterns are regular expressions.
TEST(BlocksDeathTest, ACallOfAnotherShapeStopsWithBothShapesNamed)
{
    AutoreleasePool pool;
    id plain = makeBlock([] {});
    id withFinished = makeBlock([](bool) {});
    EXPECT_DEATH(callBlock(plain, true), "shape void \\(\\) but was called as void \\(bool finished\\)");
    EXPECT_DEATH(callBlock(withFinished), "shape void \\(bool finished\\) but was called as void \\(\\)");
    // The shape check can be made on its own, without running the body.
    EXPECT_DEATH(requireBlockShape(plain, BlockShape::WithFinished), "called as void \\(bool finished\\)");
    EXPECT_DEATH(callObjectBlock(plain, nullptr), "shape void \\(\\) but was called as void \\(id\\)");
    EXPECT_DEATH(callThreeObjectBlock(withFinished, nullptr, nullptr, nullptr),
        "shape void \\(bool finished\\) but was called as void \\(id, id, id\\)");
    EXPECT_DEATH(callObjectProviderBlock(plain, nullptr), "shape void \\(\\) but was called as id \\(id\\)");
    EXPECT_DEATH(callBlock(NSStr("text")), "NSString is not a block");
}

} // namespace
