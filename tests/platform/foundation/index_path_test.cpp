// Index paths: section and row kept, equality and hashing by value, ordering by section first.
#include "platform/foundation/NSIndexPath.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/TableMessages.h"

#include <gtest/gtest.h>

namespace {

id path(long row, long section)
{
    // The arguments go in as row, then section, which is the order of the selector's keywords.
    // NSIndexPath's usual reading order is the other way round.
    return send<id(long, long)>(NSIndexPathClass(), sel("indexPathForRow:inSection:"), row, section);
}

TEST(IndexPaths, KeepRowAndSectionAndCompareByValue)
{
    id made = path(3, 1);
    EXPECT_EQ(rowOf(made), 3);
    EXPECT_EQ(sectionOf(made), 1);
    EXPECT_TRUE(isEqual(made, path(3, 1)));
    EXPECT_EQ(send<unsigned long()>(made, sel("hash")), send<unsigned long()>(path(3, 1), sel("hash")));
    // Same two numbers swapped: equality has to tell row 3 of section 1 from row 1 of section 3.
    EXPECT_FALSE(isEqual(made, path(1, 3)));
    EXPECT_FALSE(isEqual(made, nullptr));

    // Here order is what compare: must answer for the first path against the second. Row 9 of
    // section 0 against row 0 of section 1 expects -1, so the section decides although the rows
    // point the other way.
    const struct {
        long row, section, otherRow, otherSection, order;
    } cases[] = { { 3, 1, 3, 1, 0 }, { 9, 0, 0, 1, -1 }, { 0, 1, 9, 0, 1 }, { 2, 1, 3, 1, -1 }, { 4, 1, 3, 1, 1 } };
    for (const auto& c : cases)
        EXPECT_EQ(send<long(id)>(path(c.row, c.section), sel("compare:"), path(c.otherRow, c.otherSection)), c.order)
            << c.section << "/" << c.row << " vs " << c.otherSection << "/" << c.otherRow;
}

} // namespace
