// The glass behind a settings row: one material view per cell however often the table hands
// the cell out, re-shaped for each row's place in its section.
#include "tests/support/LumiqaPaneTest.h"

#include "prefs/controls/RowGlass.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

using RowGlass = LumiqaPaneTest;

// The material views among the cell's subviews, and the index of the first.
struct Glasses {
    long count = 0;
    // Stays -1, with a null view, when the cell has no glass, so it cannot be mistaken for the
    // rearmost position.
    long firstIndex = -1;
    id first = nullptr;
};
// Looks at direct subviews only; a material view nested deeper is not counted.
Glasses glassesOf(id cell)
{
    Glasses found;
    id subviews = send<id()>(cell, SEL_("subviews"));
    const long long count = countOf(subviews);
    for (long long i = 0; i < count; ++i) {
        id view = objectAtIndex(subviews, i);
        if (!object_isKindOfClass(view, objc_getClass("MTMaterialView")))
            continue;
        // The count is compared before it goes up, so the position and view are taken from the
        // first match while later ones merely add to the count.
        if (found.count++ == 0) {
            found.firstIndex = static_cast<long>(i);
            found.first = view;
        }
    }
    return found;
}

TEST_F(RowGlass, AReusedCellKeepsOneGlassReshapedForEachRow)
{
    struct Case {
        const char* name;
        long row, rows;
        double radius;
        unsigned long corners;
    };
    // One cell passes through these in order, as a reused cell would. The middle row expects the
    // same mask, 3, as the case before it, so keep that in mind when reordering.
    const Case cases[] = {
        { "first of three", 0, 3, 12, 3 },
        { "middle of three", 1, 3, 0, 3 }, // radius 0: the corner mask no longer shows
        { "last of three", 2, 3, 12, 12 },
        { "alone", 0, 1, 12, 15 },
    };
    // The alloc and init pair hands over a reference, which adopt takes without adding another;
    // the cell is released when the test ends.
    Ref<Object> cell = adopt(send<id(long, id)>(send<id()>(objc_getClass("UITableViewCell"), SEL_("alloc")),
        SEL_("initWithStyle:reuseIdentifier:"), 3, NSStr("row")));
    id glass = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lumiqa::giveRowGlass(cell, c.row, c.rows, lumiqa::PrismBorders::Kept);
        const Glasses found = glassesOf(cell);
        EXPECT_EQ(found.count, 1);
        EXPECT_EQ(found.firstIndex, 0);
        // Remembers the view from the first case. The later cases must find that same object,
        // which a glass removed and made again would not be.
        if (!glass)
            glass = found.first;
        EXPECT_EQ(found.first, glass);
        id layer = layerOf(found.first);
        EXPECT_EQ(cornerRadiusOf(layer), c.radius);
        EXPECT_EQ(maskedCornersOf(layer), c.corners);
        EXPECT_TRUE(masksToBounds(layer));
    }
    EXPECT_EQ(NSStringView(recipeNameOf(glass)), "modules");
    // Has to be off for a view placed by constraints, or its old frame would be turned into
    // constraints that compete with the pins.
    EXPECT_FALSE(translatesAutoresizingMaskIntoConstraints(glass));

    // Pinned to the cell's four edges.
    setFrame(cell, CGRectMake(0, 0, 358, 60));
    // Constraints take effect when layout runs, so without this the glass would still have its
    // earlier frame.
    layoutIfNeeded(cell);
    EXPECT_EQ(frameOf(glass), CGRectMake(0, 0, 358, 60));
}

TEST_F(RowGlass, AGlassTakenOutOfItsCellIsReplaced)
{
    Ref<Object> cell = adopt(send<id(long, id)>(send<id()>(objc_getClass("UITableViewCell"), SEL_("alloc")),
        SEL_("initWithStyle:reuseIdentifier:"), 0, NSStr("row")));
    lumiqa::giveRowGlass(cell, 0, 1, lumiqa::PrismBorders::Removed);
    // Takes the glass away without telling the code that made it. The next call has to notice that
    // the cell holds none: trusting a remembered view would leave the count at 0, and adding
    // without looking is ruled out by the test above.
    removeFromSuperview(glassesOf(cell).first);
    lumiqa::giveRowGlass(cell, 0, 1, lumiqa::PrismBorders::Removed);
    EXPECT_EQ(glassesOf(cell).count, 1);
}

} // namespace
