// How a layer tree is composited: frames within the superlayer's bounds, clipping, hidden
// subtrees (the layer's own flag, whatever a replaced view getter answers), group alpha and
// borders inside the outline.
#include "tests/support/RenderCanvas.h"
#include "tests/support/ViewProbes.h"

#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

// Builds small trees of layers or views, draws each into an image and checks the pixels where one
// compositing rule would show. Trees of views are drawn through the root view's layer, so the
// renderer starts from a layer in both cases. Sample points lie just inside or outside an edge, or
// where two layers overlap, so a wrong offset, clip or stacking order changes the colour read
// there. Clear pixels compare equal to a default Channels, which is how the tests recognise that
// nothing was drawn.
class LayerTree : public RenderCanvas {
protected:
    // Returns an autoreleased view. Without a colour no background is set, so the view serves as a
    // bare container that adds no pixels of its own.
    static id makeView(CGRect frame, id colour = nullptr)
    {
        id view = objc_autorelease(
            send<id(CGRect)>(send<id()>(UIViewClass(), SEL_("alloc")), SEL_("initWithFrame:"), frame));
        if (colour)
            setBackgroundColor(view, colour);
        return view;
    }

    // Looks at alpha alone and stops at the first pixel that isn't clear, so even opaque black
    // counts as drawn. The roots passed through here must therefore have no background.
    static bool isBlank(const sim::CairoImage& image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (pixelAt(image, x, y).alpha != 0)
                    return false;
        return true;
    }
};

// A view class whose `hidden` and `alpha` getters are replaced, as a tweak replaces a host
// view's getters, to answer hidden and clear; its setters, and so its layer, are untouched.
Class replacedGettersClass()
{
    // The static initialiser runs once, because a class name can be registered only once in the
    // runtime; later calls return the same class.
    static Class cls = [] {
        Class made = objc_allocateClassPair(UIViewClass(), "RenderTestReplacedGettersView");
        objc_registerClassPair(made);
        // The subclass doesn't define this getter itself, so the call adds an override to it and
        // leaves UIViewClass() as it was for the other tests.
        class_replaceMethod(
            made, sel("hidden"), +[](id, SEL) { return true; });
        class_replaceMethod(
            made, sel("alpha"), +[](id, SEL) { return 0.0; });
        return made;
    }();
    return cls;
}

TEST_F(LayerTree, SublayersSitInTheSuperlayersBoundsAndAreClippedWhenItMasks)
{
    id parent = makeLayer(CGRectMake(10, 10, 40, 40), cgColour(0, 0, 1));
    // With the frame at (10, 10) and the bounds origin at (5, 5), a sublayer's position moves by
    // +5 on each axis. The red square covers 10 to 20, and the green one 45 to 65, past the
    // parent's end at 50.
    setBounds(parent, CGRectMake(5, 5, 40, 40));
    addSublayer(parent, makeLayer(CGRectMake(5, 5, 10, 10), cgColour(1, 0, 0)));
    addSublayer(parent, makeLayer(CGRectMake(40, 40, 20, 20), cgColour(0, 1, 0))); // reaches past the parent

    const sim::CairoImage loose = draw(parent, 80, 80);
    EXPECT_EQ(pixelAt(loose, 12, 12), (Channels { 255, 0, 0, 255 })); // bounds origin (5, 5) is at the frame's corner
    EXPECT_EQ(pixelAt(loose, 25, 25), (Channels { 0, 0, 255, 255 }));
    EXPECT_EQ(pixelAt(loose, 55, 55), (Channels { 0, 255, 0, 255 })); // outside the parent, drawn
    EXPECT_EQ(pixelAt(loose, 5, 5), (Channels {}));

    // The same tree is drawn again with only this flag changed. Of the green square just 45 to 50
    // remains, so 47 is still green and 55 is clear.
    setMasksToBounds(parent, true);
    const sim::CairoImage clipped = draw(parent, 80, 80);
    EXPECT_EQ(pixelAt(clipped, 47, 47), (Channels { 0, 255, 0, 255 }));
    EXPECT_EQ(pixelAt(clipped, 55, 55), (Channels {}));
}

TEST_F(LayerTree, HiddenLayerAndItsSubtreeAreNotDrawn)
{
    id root = makeLayer(CGRectMake(0, 0, 60, 60));
    id hidden = makeLayer(CGRectMake(0, 0, 30, 30), cgColour(1, 0, 0));
    // This child lies wholly outside its parent's 30 x 30 area, so it would show up if only the
    // parent's own fill were skipped.
    addSublayer(hidden, makeLayer(CGRectMake(30, 30, 20, 20), cgColour(0, 1, 0)));
    addSublayer(root, hidden);
    setHidden(hidden, true);
    EXPECT_TRUE(isBlank(draw(root, 60, 60)));

    // Showing the layer again proves that the blank picture came from the flag and not from a tree
    // that draws nothing.
    setHidden(hidden, false);
    const sim::CairoImage shown = draw(root, 60, 60);
    EXPECT_EQ(pixelAt(shown, 40, 40), (Channels { 0, 255, 0, 255 }));
}

TEST_F(LayerTree, ViewsAreDrawnByTheirLayersStateNotByTheirGetters)
{
    struct Case {
        const char* what;
        Class viewClass;
        // Applied once the subtree is built and attached, just before drawing.
        void (*change)(id view);
        bool drawn;
    } cases[] = {
        { "getters answer hidden and clear", replacedGettersClass(), [](id) {}, true },
        { "hidden with setHidden:", UIViewClass(), [](id v) { setHidden(v, true); }, false },
        { "cleared with setAlpha:", UIViewClass(), [](id v) { setAlpha(v, 0.0); }, false },
        { "replaced getters, hidden with setHidden:", replacedGettersClass(), [](id v) { setHidden(v, true); }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        id root = makeView(CGRectMake(0, 0, 60, 60));
        id view = objc_autorelease(
            send<id(CGRect)>(send<id()>(c.viewClass, SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 30, 30)));
        setBackgroundColor(view, UIColorWithRGBA(1, 0, 0, 1));
        addSubview(view, makeView(CGRectMake(30, 30, 20, 20), UIColorWithRGBA(0, 1, 0, 1)));
        addSubview(root, view);
        c.change(view);

        const sim::CairoImage image = draw(layerOf(root), 60, 60);
        if (!c.drawn) {
            EXPECT_TRUE(isBlank(image));
            continue;
        }
        // Without this check the row could pass with getters that were never replaced. It also
        // means that a row expected to be drawn must use a class whose getter answers hidden.
        ASSERT_TRUE(isHidden(view)) << "the replaced getter answers";
        EXPECT_EQ(pixelAt(image, 10, 10), (Channels { 255, 0, 0, 255 }));
        EXPECT_EQ(pixelAt(image, 40, 40), (Channels { 0, 255, 0, 255 }));
    }
}

TEST_F(LayerTree, AlphaAppliesToTheSubtreeAsOneGroup)
{
    id root = makeView(CGRectMake(0, 0, 100, 40), UIColorWithRGBA(0, 0, 0, 1));
    id group = makeView(CGRectMake(0, 0, 100, 40));
    // Half of 255 over opaque black rounds to 128. Were the alpha applied to each child
    // separately, the overlap from x = 30 to 60 would keep about 64 of red under the blue.
    setAlpha(group, 0.5);
    addSubview(group, makeView(CGRectMake(0, 0, 60, 40), UIColorWithRGBA(1, 0, 0, 1)));
    addSubview(group, makeView(CGRectMake(30, 0, 60, 40), UIColorWithRGBA(0, 0, 1, 1)));
    addSubview(root, group);

    const sim::CairoImage image = draw(layerOf(root), 100, 40);
    EXPECT_EQ(pixelAt(image, 15, 20), (Channels { 128, 0, 0, 255 }));
    // Where the two overlap only the upper one shows, at half: no red comes through it.
    EXPECT_EQ(pixelAt(image, 45, 20), (Channels { 0, 0, 128, 255 }));
    // Past the blue view's right edge at 90 the group holds nothing, so the root's black stays
    // unchanged.
    EXPECT_EQ(pixelAt(image, 95, 20), (Channels { 0, 0, 0, 255 }));
}

// Whatever its size (small outlines go through the frame's masks, large ones are filled), a
// layer masking to a rounded outline shows its sublayers within the outline only.
TEST_F(LayerTree, RoundedMaskShowsTheSublayersWithinTheOutlineOnly)
{
    for (const double side : { 60.0, 400.0 }) {
        id card = makeLayer(CGRectMake(0, 0, side, side), cgColour(0, 0, 1));
        setCornerRadius(card, side / 4);
        setMasksToBounds(card, true);
        addSublayer(card, makeLayer(CGRectMake(0, 0, side, side / 2), cgColour(1, 0, 0)));
        // Drawn at 2 pixels per point, so the images are 120 and 800 pixels wide, with corner
        // radii of 30 and 200 pixels.
        const sim::CairoImage image = draw(card, static_cast<int>(side), static_cast<int>(side), 2);
        const int pixels = static_cast<int>(side * 2);
        // This corner would be red if the sublayer escaped the outline; the opposite one checks
        // the card's own blue fill.
        EXPECT_EQ(pixelAt(image, 0, 0), (Channels {})) << side;
        EXPECT_EQ(pixelAt(image, pixels / 2, pixels / 4), (Channels { 255, 0, 0, 255 })) << side;
        EXPECT_EQ(pixelAt(image, pixels / 2, pixels * 3 / 4), (Channels { 0, 0, 255, 255 })) << side;
        EXPECT_EQ(pixelAt(image, pixels - 1, pixels - 1), (Channels {})) << side;
    }
}

TEST_F(LayerTree, BorderLiesInsideTheOutlineAboveTheSublayers)
{
    id card = makeLayer(CGRectMake(10, 10, 40, 40));
    setBorderWidth(card, 4.0);
    setBorderColor(card, cgColour(1, 0, 0));
    addSublayer(card, makeLayer(CGRectMake(0, 0, 20, 20), cgColour(0, 0, 1)));

    const sim::CairoImage image = draw(card, 60, 60);
    EXPECT_EQ(pixelAt(image, 10, 30), (Channels { 255, 0, 0, 255 }));
    // The border covers x = 10 to 14, so 13 is its last column, and 16 below is already clear of
    // it.
    EXPECT_EQ(pixelAt(image, 13, 30), (Channels { 255, 0, 0, 255 }));
    EXPECT_EQ(pixelAt(image, 12, 12), (Channels { 255, 0, 0, 255 })); // over the sublayer
    EXPECT_EQ(pixelAt(image, 16, 16), (Channels { 0, 0, 255, 255 }));
    // The sublayer ends at 30 and the card has no background, so the border must not fill the
    // interior.
    EXPECT_EQ(pixelAt(image, 30, 30), (Channels {}));
    EXPECT_EQ(pixelAt(image, 9, 30), (Channels {}));
}

} // namespace
