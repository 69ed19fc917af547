// A split covers its range once, in parts that are multiples of the grain, whichever threads
// take them: when a helper is held up the calling thread takes the rest and the split still
// ends; a split asked for inside a part runs whole where it was asked.
#include "sim/render/DrawingThreads.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct SplitCase {
    std::string name;
    int threads;
    int total;
    int grain;
};

void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }

class DrawingThreadsSplit : public ::testing::TestWithParam<SplitCase> { };

TEST_P(DrawingThreadsSplit, CoversTheRangeOnceInPartsOfTheGrain)
{
    const SplitCase c = GetParam();
    sim::DrawingThreads threads(c.threads);
    std::mutex mutex;
    std::vector<std::pair<int, int>> parts;
    threads.split(c.total, c.grain, [&](int begin, int end) {
        const std::lock_guard lock(mutex);
        parts.emplace_back(begin, end);
    });
    std::sort(parts.begin(), parts.end());
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts.front().first, 0);
    EXPECT_EQ(parts.back().second, c.total);
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_LT(parts[i].first, parts[i].second) << "part " << i;
        EXPECT_EQ(parts[i].first % c.grain, 0) << "part " << i;
        if (i > 0) {
            EXPECT_EQ(parts[i - 1].second, parts[i].first) << "parts " << i - 1 << " and " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Splits, DrawingThreadsSplit,
    ::testing::Values(SplitCase { "OneThread", 1, 100, 1 }, SplitCase { "TwoThreads", 2, 100, 1 },
        SplitCase { "TwoThreadsAGrainOf16", 2, 1000, 16 }, SplitCase { "FewerRowsThanParts", 3, 7, 1 },
        SplitCase { "LessThanOneGrain", 2, 5, 8 }),
    CaseName());

TEST(DrawingThreads, AHeldUpPartLeavesTheRestToTheOtherThreadsAndASplitWithinRunsWhole)
{
    sim::DrawingThreads threads(2);
    const std::thread::id caller = std::this_thread::get_id();
    std::mutex mutex;
    int rowsByCaller = 0, rowsInAll = 0;
    bool heldUp = false;
    threads.split(800, 1, [&](int begin, int end) {
        std::vector<std::pair<int, int>> inner;
        threads.split(10, 1, [&](int innerBegin, int innerEnd) { inner.emplace_back(innerBegin, innerEnd); });
        EXPECT_EQ(inner, (std::vector<std::pair<int, int>> { { 0, 10 } }));
        bool holdUp = false;
        {
            const std::lock_guard lock(mutex);
            rowsInAll += end - begin;
            if (std::this_thread::get_id() == caller) {
                rowsByCaller += end - begin;
            } else if (!heldUp) {
                heldUp = holdUp = true;
            }
        }
        if (holdUp) // the helper's first part takes a long while
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    EXPECT_EQ(rowsInAll, 800);
    if (heldUp) {
        EXPECT_GE(rowsByCaller, 800 - 2 * 100) << "the caller took the parts the held-up helper left";
    }
}

} // namespace
