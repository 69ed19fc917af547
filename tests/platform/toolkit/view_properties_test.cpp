// A view's own values: what a new view starts with, getters that answer through messages
// (so a replaced getter is what everyone sees), and the layer following the view.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/CALayer.h"
#include "platform/toolkit/CGColor.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/UniqueNames.h"
#include "tests/support/ViewProbes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks a view's starting values, its getters and tint, and how its geometry and appearance reach
// the layer behind it. For geometry, a view class made at run time is backed by a layer class that
// logs each frame and bounds message here before passing it on, so a test sees both the calls and
// their effect. The log is shared and is cleared before each test.
std::vector<std::string> gLayerCalls;

std::string describe(CGRect r)
{
    // The casts drop fractions, which suits the whole numbers used here: a rect at 5, 6 sized 10
    // by 10 reads "[5 6 10 10]".
    return "[" + std::to_string(int(r.origin.x)) + " " + std::to_string(int(r.origin.y)) + " "
        + std::to_string(int(r.size.width)) + " " + std::to_string(int(r.size.height)) + "]";
}

// A layer class that notes the geometry messages it receives, and a view class backed by it.
Class recordingLayerClass()
{
    static Class cls = defineClass({
        .name = uniqueName("RecordingLayer").c_str(),
        .superclass = CALayerClass(),
        .methods = {
            { "setFrame:", +[](id self, SEL _cmd, CGRect frame) {
                gLayerCalls.push_back("setFrame: " + describe(frame));
                // Logging alone would swallow the change; the super call lets the layer really
                // take the frame, which later checks read back.
                sendSuper<void(CGRect)>(recordingLayerClass(), self, _cmd, frame);
            } },
            { "setBounds:", +[](id self, SEL _cmd, CGRect bounds) {
                gLayerCalls.push_back("setBounds: " + describe(bounds));
                sendSuper<void(CGRect)>(recordingLayerClass(), self, _cmd, bounds);
            } },
        },
    });
    return cls;
}

Class recordingLayerViewClass()
{
    // The view asks its class which layer to create, so the override has to be a class method and
    // be in place before a view is made.
    static Class cls = defineClass({
        .name = uniqueName("RecordingLayerView").c_str(),
        .superclass = UIViewClass(),
        .classMethods = {
            { "layerClass", +[](id, SEL) { return recordingLayerClass(); } },
        },
    });
    return cls;
}

class ViewProperties : public ::testing::Test {
protected:
    void SetUp() override { gLayerCalls.clear(); }

    static id make(Class cls, CGRect frame)
    {
        return send<id(CGRect)>(send<id()>(cls, SEL_("alloc")), SEL_("initWithFrame:"), frame)->autorelease();
    }

    AutoreleasePool m_pool;
};

TEST_F(ViewProperties, ANewViewIsPlainAndTransparent)
{
    // Bounds take the frame's size but not its origin: 10, 20, 30, 40 gives bounds of 0, 0, 30,
    // 40.
    for (CGRect frame : { CGRectZero, CGRectMake(10, 20, 30, 40) }) {
        id view = make(UIViewClass(), frame);
        EXPECT_EQ(frameOf(view), frame);
        EXPECT_EQ(boundsOf(view), CGRectMake(0, 0, frame.size.width, frame.size.height));
        EXPECT_EQ(backgroundColorOf(view), nullptr);
        EXPECT_EQ(alphaOf(view), 1.0);
        EXPECT_FALSE(isHidden(view));
        EXPECT_FALSE(clipsToBounds(view));
        EXPECT_TRUE(isUserInteractionEnabled(view));
        EXPECT_TRUE(translatesAutoresizingMaskIntoConstraints(view));
        id layer = layerOf(view);
        // Compares the exact class, so a subclass of the layer class would fail here.
        EXPECT_EQ(object_getClass(layer), CALayerClass());
        // The layer points back to its view as its delegate, which is how a layer can be traced to
        // the view it backs.
        EXPECT_EQ(send<id()>(layer, SEL_("delegate")), view);
        EXPECT_EQ(frameOf(layer), frame);
        EXPECT_EQ(backgroundColorOf(layer), nullptr);
    }
    // A view made without giving a frame must still end up with a zero frame and a layer.
    id plain = send<id()>(UIViewClass(), SEL_("new"))->autorelease();
    EXPECT_EQ(frameOf(plain), CGRectZero);
    EXPECT_NE(layerOf(plain), nullptr);
}

TEST_F(ViewProperties, IsGettersAnswerWhatTheReplaceableGetterAnswers)
{
    // A host that answers `hidden` (or `userInteractionEnabled`) its own way is seen that way
    // by whoever asks with the other name.
    Class cls = defineClass({
        .name = uniqueName("AlwaysHiddenView").c_str(),
        .superclass = UIViewClass(),
        .methods = {
            { "hidden", +[](id, SEL) { return true; } },
            { "userInteractionEnabled", +[](id, SEL) { return false; } },
        },
    });

    id view = make(cls, CGRectZero);
    EXPECT_TRUE(isHidden(view));
    EXPECT_FALSE(isUserInteractionEnabled(view));
    // The setter runs, but the overridden getter still decides the answer, so the view goes on
    // reading as hidden.
    setHidden(view, false);
    EXPECT_TRUE(isHidden(view));
}

TEST_F(ViewProperties, GeometryReachesTheLayerThroughItsSetters)
{
    id view = make(recordingLayerViewClass(), CGRectMake(0, 0, 10, 10));
    EXPECT_EQ(object_getClass(layerOf(view)), recordingLayerClass());
    // Creation sends the frame once and no separate bounds message.
    EXPECT_EQ(gLayerCalls, std::vector<std::string> { "setFrame: [0 0 10 10]" });

    gLayerCalls.clear();
    // The size stays 10 by 10 and only the origin moves to 5, 6, so the next step can show that a
    // new frame leaves that origin alone.
    setBounds(view, CGRectMake(5, 6, 10, 10));
    setFrame(view, CGRectMake(20, 30, 80, 60));
    EXPECT_EQ(gLayerCalls, (std::vector<std::string> { "setBounds: [5 6 10 10]", "setFrame: [20 30 80 60]" }));
    // The bounds' size follows the frame; their origin stays.
    EXPECT_EQ(boundsOf(view), CGRectMake(5, 6, 80, 60));
    // The centre is the frame's origin plus half its size: 20 + 80 / 2 = 60 and 30 + 60 / 2 = 60.
    EXPECT_EQ(send<CGPoint()>(view, SEL_("center")), CGPointMake(60, 60));
    EXPECT_EQ(frameOf(layerOf(view)), CGRectMake(20, 30, 80, 60));
    EXPECT_EQ(boundsOf(layerOf(view)), CGRectMake(5, 6, 80, 60));

    // Moving the centre keeps the size and recomputes the origin: 0 - 80 / 2 = -40 and 0 - 60 / 2
    // = -30.
    send<void(CGPoint)>(view, SEL_("setCenter:"), CGPointMake(0, 0));
    EXPECT_EQ(frameOf(view), CGRectMake(-40, -30, 80, 60));
    EXPECT_EQ(frameOf(layerOf(view)), CGRectMake(-40, -30, 80, 60));
}

TEST_F(ViewProperties, AppearanceIsMirroredOnTheLayer)
{
    id view = make(UIViewClass(), CGRectMake(0, 0, 10, 10));
    id layer = layerOf(view);
    id colour = UIColorWithRGBA(0.2, 0.4, 0.6, 0.5);

    setBackgroundColor(view, colour);
    setAlpha(view, 0.25);
    setClipsToBounds(view, true);
    setHidden(view, true);

    // The view answers the very object it was given, whereas the layer's colour is read as a
    // CGColor and so is compared by components.
    EXPECT_EQ(backgroundColorOf(view), colour);
    double rgba[4] {};
    ASSERT_TRUE(CGColorGetRGBA(backgroundColorOf(layer), rgba));
    EXPECT_EQ(std::vector<double>(rgba, rgba + 4), (std::vector<double> { 0.2, 0.4, 0.6, 0.5 }));
    // 0.25 is exact in binary, so the float and the double agree without a tolerance.
    EXPECT_EQ(opacityOf(layer), 0.25f);
    EXPECT_TRUE(masksToBounds(layer));
    EXPECT_TRUE(isHidden(layer));

    // Changing only the layer changes the view's answer too, so the view reads clipping from its
    // layer.
    setMasksToBounds(layer, false);
    EXPECT_FALSE(clipsToBounds(view));
    setBackgroundColor(view, nullptr);
    EXPECT_EQ(backgroundColorOf(layer), nullptr);
}

TEST_F(ViewProperties, TintColourIsInheritedUntilSet)
{
    id root = make(UIViewClass(), CGRectZero);
    id child = make(UIViewClass(), CGRectZero);
    addSubview(root, child);
    id systemBlue = systemBlueColor();
    ASSERT_NE(systemBlue, nullptr);

    // The default is compared by value, but a colour that was set is compared by pointer below,
    // because the same object comes back through inheritance.
    EXPECT_TRUE(isEqual(tintColorOf(child), systemBlue));
    id green = UIColorWithRGBA(0, 1, 0, 1);
    setTintColor(root, green);
    EXPECT_EQ(tintColorOf(child), green);
    id red = UIColorWithRGBA(1, 0, 0, 1);
    setTintColor(child, red);
    EXPECT_EQ(tintColorOf(child), red);
    // Null removes the child's own tint, so it looks to the root again and finds green.
    setTintColor(child, nullptr);
    EXPECT_EQ(tintColorOf(child), green);
}

} // namespace
