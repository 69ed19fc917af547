/*
 * Checks that paths keep the kind, rect and corner radius they were made from. Paths come either
 * from UIBezierPath's class methods, whose CGPath is then taken, or from the CGPathCreate
 * functions, whose results the tests own and adopt. Both are read back with CGPathGetShape, which
 * fills in a shape and reports whether it could. The described values must come back as given,
 * while the bounding box is put into standard form.
 */
#include "platform/foundation/NSString.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/CGPath.h"
#include "platform/toolkit/UIBezierPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Paths : public ::testing::Test {
protected:
    static CGPathShape shapeOf(id bezierPath)
    {
        // The starting values match no path made here, so if the shape cannot be read the caller's
        // comparisons fail as well. The check is an EXPECT because an ASSERT cannot be used in a
        // function that returns a value.
        CGPathShape shape { CGPathKind::Ellipse, CGRectMake(-1, -1, -1, -1), -99 };
        EXPECT_TRUE(CGPathGetShape(send<id()>(bezierPath, sel("CGPath")), &shape));
        return shape;
    }

    AutoreleasePool m_pool;
};

TEST_F(Paths, RoundedRectKeepsItsRadiusAsGiven)
{
    const CGRect bounds = CGRectMake(4, 6, 60, 40);
    // A radius below zero (a layer radius of 0 made 2 points tighter) and one larger than half
    // the shortest side are both kept, not clamped.
    for (double radius : { -2.0, 0.0, 20.0, 35.5, 1e6 }) {
        // Half the shortest side of the 60 by 40 rect is 20, so 20 is the largest radius that
        // fits, 35.5 and 1e6 go beyond it, and -2 lies below zero.
        id path = send<id(CGRect, double)>(
            UIBezierPathClass(), sel("bezierPathWithRoundedRect:cornerRadius:"), bounds, radius);
        const CGPathShape shape = shapeOf(path);
        EXPECT_EQ(shape.kind, CGPathKind::RoundedRect) << radius;
        EXPECT_EQ(shape.rect, bounds) << radius;
        EXPECT_EQ(shape.cornerRadius, radius);
        EXPECT_EQ(send<CGRect()>(path, sel("bounds")), bounds);
    }
    EXPECT_EQ(shapeOf(UIBezierPathWithRoundedRect(CGRectZero, -2)).cornerRadius, -2);
}

TEST_F(Paths, EachConstructorDescribesItsShape)
{
    const CGRect r = CGRectMake(1, 2, 30, 40);
    const CGPathShape rect = shapeOf(send<id(CGRect)>(UIBezierPathClass(), sel("bezierPathWithRect:"), r));
    EXPECT_EQ(rect.kind, CGPathKind::Rect);
    EXPECT_EQ(rect.rect, r);
    // Shapes without rounded corners report a radius of 0, so the field can be compared for each
    // kind.
    EXPECT_EQ(rect.cornerRadius, 0);
    const CGPathShape oval = shapeOf(send<id(CGRect)>(UIBezierPathClass(), sel("bezierPathWithOvalInRect:"), r));
    EXPECT_EQ(oval.kind, CGPathKind::Ellipse);
    EXPECT_EQ(oval.rect, r);
    EXPECT_STREQ(CGPathKindName(CGPathKind::RoundedRect), "roundedRect");
    EXPECT_STREQ(CGPathKindName(rect.kind), "rect");
    EXPECT_STREQ(CGPathKindName(oval.kind), "ellipse");
}

TEST_F(Paths, CGPathIsOwnedByItsBezierPathAndComparesByShape)
{
    Ref<Object> kept;
    id cg = nullptr;
    {
        // The inner pool drains at the end of the block. The bezier path survives because kept
        // retains it; cg is a plain id, so it stays usable just because the bezier path owns it.
        AutoreleasePool inner;
        kept = send<id(CGRect, double)>(
            UIBezierPathClass(), sel("bezierPathWithRoundedRect:cornerRadius:"), CGRectMake(0, 0, 10, 10), 3.0);
        cg = send<id()>(kept, sel("CGPath"));
    }
    ASSERT_NE(cg, nullptr);
    EXPECT_STREQ(object_getClassName(cg), "CGPath");
    EXPECT_EQ(send<id()>(kept, sel("CGPath")), cg);

    // The Create functions return an owned reference, so the results are adopted. Equality goes by
    // value: a separate path with radius 3 equals cg, one with radius 2 does not.
    Ref<Object> same = adopt(CGPathCreateWithRoundedRect(CGRectMake(0, 0, 10, 10), 3.0));
    Ref<Object> other = adopt(CGPathCreateWithRoundedRect(CGRectMake(0, 0, 10, 10), 2.0));
    EXPECT_TRUE(isEqual(cg, same));
    EXPECT_FALSE(isEqual(cg, other));

    CGPathShape untouched { CGPathKind::Ellipse, CGRectMake(1, 1, 1, 1), 5 };
    // Null and an object of another class are both refused, and the caller's shape stays as it
    // was, here with its radius of 5.
    EXPECT_FALSE(CGPathGetShape(nullptr, &untouched));
    EXPECT_FALSE(CGPathGetShape(NSStr("path"), &untouched));
    EXPECT_EQ(untouched.cornerRadius, 5);
}

// Paths of a shape asked for again may be shared; whatever was made in between, each path
// has exactly the shape it was asked for.
TEST_F(Paths, EveryPathHasTheShapeAskedForWhateverWasMadeBefore)
{
    std::vector<CGPathShape> asked;
    // Each round asks for the same 36 paths, 108 in total, so later rounds repeat shapes that may
    // be shared.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 12; ++i) {
            const CGRect rect = CGRectMake(0, 0, 10 + i % 5, 10);
            // For i = 7 the rect is 12 wide and the radius 1. For i = 0 the radius is 0, so this
            // differs from the plain rect below just by its kind, and the two must not be mixed
            // up.
            asked.push_back({ CGPathKind::RoundedRect, rect, static_cast<double>(i % 3) });
            asked.push_back({ CGPathKind::Rect, rect, 0 });
            asked.push_back({ CGPathKind::Ellipse, rect, 0 });
        }
    }
    // The paths are kept until the last one is made and checked afterwards, so a path altered by a
    // later request would show up.
    std::vector<Ref<Object>> made;
    for (const CGPathShape& shape : asked) {
        switch (shape.kind) {
        case CGPathKind::RoundedRect:
            made.push_back(adopt(CGPathCreateWithRoundedRect(shape.rect, shape.cornerRadius)));
            break;
        case CGPathKind::Rect: made.push_back(adopt(CGPathCreateWithRect(shape.rect))); break;
        case CGPathKind::Ellipse: made.push_back(adopt(CGPathCreateWithEllipseInRect(shape.rect))); break;
        }
    }
    for (size_t i = 0; i < asked.size(); ++i) {
        CGPathShape shape {};
        ASSERT_TRUE(CGPathGetShape(made[i].get(), &shape)) << i;
        EXPECT_EQ(shape.kind, asked[i].kind) << i;
        EXPECT_EQ(shape.rect, asked[i].rect) << i;
        EXPECT_EQ(shape.cornerRadius, asked[i].cornerRadius) << i;
    }
}

TEST_F(Paths, BoundingBoxIsStandardised)
{
    // A negative size runs left and up from the origin: x is 10 - 4 = 6, y is 10 - 6 = 4, and the
    // size becomes 4 by 6.
    Ref<Object> flipped = adopt(CGPathCreateWithRect(CGRectMake(10, 10, -4, -6)));
    EXPECT_EQ(CGPathGetBoundingBox(flipped), CGRectMake(6, 4, 4, 6));
    CGPathShape shape;
    ASSERT_TRUE(CGPathGetShape(flipped, &shape));
    EXPECT_EQ(shape.rect, CGRectMake(10, 10, -4, -6)) << "the described rect stays as given";
    EXPECT_EQ(CGPathGetBoundingBox(nullptr), CGRectZero);
}

} // namespace
