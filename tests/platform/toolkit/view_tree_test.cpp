// The view tree: where subviews go, what the descendant test answers, and how the layers
// follow the subviews.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/CALayer.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the order of subviews after each kind of insertion, move and removal, and that the layers
// follow. Each view carries a tag, and the helpers turn a view's subviews into a list of tags and
// its sublayers into a list of strings, so whole orders can be compared at once. Views are
// autoreleased into the fixture's pool unless a test opens an inner one to end them sooner.
class ViewTree : public ::testing::Test {
protected:
    // A view whose tag names it, so orders read as strings.
    id makeView(long tag)
    {
        id view = send<id()>(UIViewClass(), SEL_("new"));
        setTag(view, tag);
        return view->autorelease();
    }

    static std::vector<long> tagsOf(id array)
    {
        std::vector<long> tags;
        // The count is read once up front, so the array must not change during the loop.
        for (long long i = 0, n = countOf(array); i < n; ++i)
            tags.push_back(tagOf(objectAtIndex(array, i)));
        return tags;
    }
    static std::vector<long> subviewTags(id view) { return tagsOf(send<id()>(view, SEL_("subviews"))); }

    // The sublayers of `view`'s layer, each named by the tag of the view it backs or by its
    // own name when it backs none.
    static std::vector<std::string> layerOrder(id view)
    {
        std::vector<std::string> order;
        id sublayers = send<id()>(layerOf(view), SEL_("sublayers"));
        for (long long i = 0, n = countOf(sublayers); i < n; ++i) {
            id layer = objectAtIndex(sublayers, i);
            // A view's layer has that view as its delegate; a layer made on its own here has none
            // and is told apart by its name.
            id owner = send<id()>(layer, SEL_("delegate"));
            order.push_back(
                owner ? std::to_string(tagOf(owner)) : std::string(NSStringView(send<id()>(layer, SEL_("name")))));
        }
        return order;
    }

    AutoreleasePool m_pool;
};

TEST_F(ViewTree, SubviewsGoWhereEachInsertionSays)
{
    using Step = void (*)(id parent, id view, id sibling);
    struct Case {
        const char* what;
        Step step;
        std::vector<long> expected; // subviews were 1, 2, 3; view 9 is new, `sibling` is 2
    };
    // An index counts places among the subviews already there: at 2, view 9 goes in front of view
    // 3, while 40 is cut down to 3 and lands on top.
    const std::vector<Case> cases {
        { "addSubview: is topmost", [](id p, id v, id) { addSubview(p, v); }, { 1, 2, 3, 9 } },
        { "index 0 is beneath all", [](id p, id v, id) { insertSubview(p, v, 0L); }, { 9, 1, 2, 3 } },
        { "a middle index", [](id p, id v, id) { insertSubview(p, v, 2L); }, { 1, 2, 9, 3 } },
        { "an index past the end is clamped", [](id p, id v, id) { insertSubview(p, v, 40L); }, { 1, 2, 3, 9 } },
        { "directly above a sibling", [](id p, id v, id s) { insertSubviewAbove(p, v, s); }, { 1, 2, 9, 3 } },
        { "directly below a sibling",
            [](id p, id v, id s) { send<void(id, id)>(p, SEL_("insertSubview:belowSubview:"), v, s); },
            { 1, 9, 2, 3 } },
    };
    for (const Case& c : cases) {
        // Each case builds its own tree, so one insertion cannot affect the next.
        id parent = makeView(0);
        id sibling = nullptr;
        for (long tag : { 1, 2, 3 }) {
            id child = makeView(tag);
            addSubview(parent, child);
            if (tag == 2)
                sibling = child;
        }
        id added = makeView(9);
        c.step(parent, added, sibling);
        EXPECT_EQ(subviewTags(parent), c.expected) << c.what;
        EXPECT_EQ(superviewOf(added), parent) << c.what;
        // The layers of the subviews keep the same order.
        std::vector<std::string> expectedLayers;
        // No other sublayers exist in this tree, so the layer order must be exactly the tag order
        // written as strings.
        for (long tag : c.expected)
            expectedLayers.push_back(std::to_string(tag));
        EXPECT_EQ(layerOrder(parent), expectedLayers) << c.what;
    }
}

TEST_F(ViewTree, APresentSubviewIsMovedNotDuplicated)
{
    using Step = void (*)(id parent, id view, id other);
    struct Case {
        const char* what;
        Step step;
        std::vector<long> expected; // subviews 1, 2, 3; `view` is 3, `other` is 1
    };
    // The view's old place is given up as it moves. Putting 3 above 1 leaves 1, 2 and then inserts
    // after 1, giving 1, 3, 2. The last case moves the other view, from the bottom to the top.
    const std::vector<Case> cases {
        { "insert at index 0", [](id p, id v, id) { insertSubview(p, v, 0L); }, { 3, 1, 2 } },
        { "add again", [](id p, id v, id) { addSubview(p, v); }, { 1, 2, 3 } },
        { "above the bottom one", [](id p, id v, id o) { insertSubviewAbove(p, v, o); }, { 1, 3, 2 } },
        { "send to back", [](id p, id v, id) { send<void(id)>(p, SEL_("sendSubviewToBack:"), v); }, { 3, 1, 2 } },
        { "bring the bottom one to front", [](id p, id, id o) { bringSubviewToFront(p, o); }, { 2, 3, 1 } },
    };
    for (const Case& c : cases) {
        id parent = makeView(0);
        id first = makeView(1);
        addSubview(parent, first);
        addSubview(parent, makeView(2));
        id third = makeView(3);
        addSubview(parent, third);
        c.step(parent, third, first);
        EXPECT_EQ(subviewTags(parent), c.expected) << c.what;
        // A fourth layer would mean that the move had left the old one behind.
        EXPECT_EQ(layerOrder(parent).size(), 3u) << c.what;
    }
}

TEST_F(ViewTree, AViewFromAnotherSuperviewLeavesIt)
{
    // Both parents have tag 0, so they are told apart by pointer.
    id oldParent = makeView(0);
    id newParent = makeView(0);
    id view = makeView(5);
    addSubview(oldParent, view);
    insertSubview(newParent, view, 0L);

    EXPECT_TRUE(subviewTags(oldParent).empty());
    // Once the last sublayer has gone, the layer answers null and not an empty array.
    EXPECT_EQ(send<id()>(layerOf(oldParent), SEL_("sublayers")), nullptr);
    EXPECT_EQ(subviewTags(newParent), std::vector<long> { 5 });
    EXPECT_EQ(superviewOf(view), newParent);

    removeFromSuperview(view);
    EXPECT_EQ(superviewOf(view), nullptr);
    // Removal has to detach the layer as well as the view, or the old parent's layer would go on
    // holding it.
    EXPECT_EQ(superlayerOf(layerOf(view)), nullptr);
    EXPECT_TRUE(subviewTags(newParent).empty());
}

TEST_F(ViewTree, LayersThatBackNoSubviewStayWhereTheyAre)
{
    id parent = makeView(0);
    id parentLayer = layerOf(parent);
    id border = send<id()>(CALayerClass(), SEL_("layer"));
    send<void(id)>(border, SEL_("setName:"), NSStr("border"));
    id fill = send<id()>(CALayerClass(), SEL_("layer"));
    send<void(id)>(fill, SEL_("setName:"), NSStr("fill"));

    // Added before any subview, so it starts at the bottom; the border goes in later, between the
    // layers of views 1 and 2.
    addSublayer(parentLayer, fill);
    id one = makeView(1);
    addSubview(parent, one);
    addSublayer(parentLayer, border);
    addSubview(parent, makeView(2));
    EXPECT_EQ(layerOrder(parent), (std::vector<std::string> { "fill", "1", "border", "2" }));

    // Beneath every subview, but still above the fill that backs none.
    insertSubview(parent, makeView(3), 0L);
    // Subview index 0 is not sublayer index 0: the new layer goes just below the layer of view 1,
    // which had been the lowest subview, and so lands at sublayer index 1.
    EXPECT_EQ(layerOrder(parent), (std::vector<std::string> { "fill", "3", "1", "border", "2" }));
    // Directly above its sibling's layer, under the border.
    insertSubviewAbove(parent, makeView(4), one);
    // View 4 is at index 2 among the subviews but at index 3 among the sublayers, so an index from
    // one list cannot be used in the other.
    EXPECT_EQ(layerOrder(parent), (std::vector<std::string> { "fill", "3", "1", "4", "border", "2" }));
    EXPECT_EQ(subviewTags(parent), (std::vector<long> { 3, 1, 4, 2 }));
}

TEST_F(ViewTree, DescendantTestCoversItselfAndEveryDepth)
{
    id root = makeView(0);
    id child = makeView(1);
    id grandchild = makeView(2);
    id stranger = makeView(3);
    addSubview(root, child);
    addSubview(child, grandchild);

    auto isDescendant = [](id view, id of) { return isDescendantOfView(view, of); };
    // A view counts as its own descendant.
    EXPECT_TRUE(isDescendant(root, root));
    EXPECT_TRUE(isDescendant(child, root));
    EXPECT_TRUE(isDescendant(grandchild, root));
    EXPECT_FALSE(isDescendant(root, grandchild));
    EXPECT_FALSE(isDescendant(stranger, root));
    // Null on either side answers false.
    EXPECT_FALSE(isDescendant(root, nullptr));
    EXPECT_FALSE(isDescendant(nullptr, root));
}

TEST_F(ViewTree, AViewCannotContainItself)
{
    id root = makeView(0);
    id child = makeView(1);
    addSubview(root, child);
    // Accepting this would close a loop, root > child > root, and a walk up the superviews would
    // never end. This call and the two after it must leave the tree as it was.
    addSubview(child, root);
    addSubview(root, root);
    addSubview(root, nullptr);

    EXPECT_EQ(superviewOf(root), nullptr);
    EXPECT_TRUE(subviewTags(child).empty());
    EXPECT_EQ(subviewTags(root), std::vector<long> { 1 });
}

TEST_F(ViewTree, ASubviewOutlivesItsSuperviewWithoutABackPointer)
{
    // The Ref is declared outside the inner pool and holds on to the child, while the parent has
    // nothing but that pool to keep it alive.
    Ref<Object> child;
    {
        AutoreleasePool inner;
        id parent = makeView(0);
        child = makeView(1);
        addSubview(parent, child.get());
    }
    // The parent is gone by now, so both upward links, view and layer, must have been cleared; a
    // stale one would point at freed memory.
    EXPECT_EQ(superviewOf(child), nullptr);
    EXPECT_EQ(superlayerOf(layerOf(child)), nullptr);
}

} // namespace
