// Provenance: the setters a replacement sends to views and layers are kept against their
// receivers, attributed to the innermost replacement running, with the value before.
#include "platform/foundation/NSArray.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Provenance.h"
#include "platform/substrate/Substrate.h"
#include "platform/toolkit/CALayer.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/UniqueNames.h"

#include <gtest/gtest.h>

namespace {

void decorate(id, SEL) { }

SavedImp<void()> origArrange;
SavedImp<void()> origDecorate;

// Sets three properties, around a call of the host's own implementation and of another
// replaced method.
void hookedArrange(id self, SEL _cmd)
{
    origArrange(self, _cmd);
    send<void(double)>(self, SEL_("setAlpha:"), 0.5);
    send<void(double)>(send<id()>(self, SEL_("layer")), SEL_("setCornerRadius:"), 34);
    send<void()>(self, SEL_("decorate"));
    send<void(bool)>(self, SEL_("setHidden:"), true);
}

void hookedDecorate(id self, SEL _cmd)
{
    origDecorate(self, _cmd);
    send<void(bool)>(self, SEL_("setClipsToBounds:"), true);
}

// The host's arrange, which the replacement's rows must not include.
void hostArrange(id self, SEL) { send<void(double)>(self, SEL_("setAlpha:"), 0.8); }

class Provenance : public ::testing::Test {
protected:
    void SetUp() override { provenance_setRecording(true); }
    void TearDown() override { provenance_setRecording(false); }

    // A view class with -arrange and -decorate, both replaced.
    Ref<Object> hookedView(bool record)
    {
        provenance_setRecording(record);
        Class cls = objc_allocateClassPair(UIViewClass(), uniqueName("ProvenanceView").c_str());
        class_addMethod(cls, sel("arrange"), hostArrange);
        class_addMethod(cls, sel("decorate"), decorate);
        objc_registerClassPair(cls);
        MSHookMessageEx(cls, sel("arrange"), hookedArrange, &origArrange);
        MSHookMessageEx(cls, sel("decorate"), hookedDecorate, &origDecorate);
        m_name = class_getName(cls);
        return adopt(send<id()>(reinterpret_cast<id>(cls), SEL_("new")));
    }

    std::string hook(const char* selector) const { return "-[" + m_name + " " + selector + "]"; }

    std::string m_name;
    AutoreleasePool m_pool;
};

TEST_F(Provenance, EachSetterIsARowOfTheInnermostReplacementWithTheValueBefore)
{
    Ref<Object> view = hookedView(true);
    send<void()>(view.get(), SEL_("arrange"));

    const std::vector<PropertyChange> own = provenance_changesOf(view.get());
    ASSERT_EQ(own.size(), 3u) << "the host's own setAlpha: is not the replacement's";
    EXPECT_EQ(own[0].hook, hook("arrange"));
    EXPECT_EQ(own[0].property, "alpha");
    EXPECT_EQ(own[0].before, "0.8");
    EXPECT_EQ(own[0].value, "0.5");
    EXPECT_EQ(own[1].hook, hook("decorate")) << "nested: the innermost replacement set it";
    EXPECT_EQ(own[1].property, "clipsToBounds");
    EXPECT_EQ(own[1].before, "false");
    EXPECT_EQ(own[1].value, "true");
    EXPECT_EQ(own[2].hook, hook("arrange")) << "back in the outer replacement";
    EXPECT_EQ(own[2].property, "hidden");

    const std::vector<PropertyChange> layer = provenance_changesOf(send<id()>(view.get(), SEL_("layer")));
    ASSERT_EQ(layer.size(), 1u);
    EXPECT_EQ(layer[0].property, "cornerRadius");
    EXPECT_EQ(layer[0].before, "0");
    EXPECT_EQ(layer[0].value, "34");
}

// A replacement that sets its receiver's alpha to a new value at each call.
SavedImp<void()> origFade;
void hookedFade(id self, SEL) { send<void(double)>(self, SEL_("setAlpha:"), alphaOf(self) / 2); }

TEST_F(Provenance, RepeatedPassesKeepTheHostsValueBeforeAndTheLatestChangesOnly)
{
    Ref<Object> view = hookedView(true);
    send<void()>(view.get(), SEL_("arrange"));
    send<void()>(view.get(), SEL_("arrange"));
    EXPECT_EQ(provenance_changesOf(view.get()).size(), 3u) << "the same changes again are no new rows";

    Class cls = object_getClass(view.get());
    class_addMethod(cls, sel("fade"), decorate);
    MSHookMessageEx(cls, sel("fade"), hookedFade, &origFade);
    for (size_t pass = 0; pass < kProvenanceChangesPerProperty + 3; ++pass)
        send<void()>(view.get(), SEL_("fade"));
    std::vector<PropertyChange> alpha;
    for (const PropertyChange& change : provenance_changesOf(view.get())) {
        if (change.property == "alpha")
            alpha.push_back(change);
    }
    ASSERT_EQ(alpha.size(), kProvenanceChangesPerProperty);
    EXPECT_EQ(std::stod(alpha.back().value), 0.5 / (1 << (kProvenanceChangesPerProperty + 3))) << "the latest";
    for (const PropertyChange& change : alpha)
        EXPECT_EQ(change.before, "0.8") << "the host's own value, under every change the replacements made";
}

// A replacement that gives its receiver a subview and a sublayer of its own.
SavedImp<void()> origAdorn;
void hookedAdorn(id self, SEL)
{
    send<void(id)>(
        self, SEL_("addSubview:"), objc_autorelease(send<id()>(reinterpret_cast<id>(UIViewClass()), SEL_("new"))));
    send<void(id)>(send<id()>(self, SEL_("layer")), SEL_("addSublayer:"),
        objc_autorelease(send<id()>(reinterpret_cast<id>(CALayerClass()), SEL_("new"))));
}

TEST_F(Provenance, WhatAReplacementAddsNamesItAndWhatTheHostAddsNamesNothing)
{
    Ref<Object> view = hookedView(true);
    Ref<Object> hostsOwn = adopt(send<id()>(reinterpret_cast<id>(UIViewClass()), SEL_("new")));
    send<void(id)>(view.get(), SEL_("addSubview:"), hostsOwn.get());
    Class cls = object_getClass(view.get());
    class_addMethod(cls, sel("adorn"), decorate);
    MSHookMessageEx(cls, sel("adorn"), hookedAdorn, &origAdorn);
    send<void()>(view.get(), SEL_("adorn"));

    const std::vector<id> subviews = NSArrayObjects(send<id()>(view.get(), SEL_("subviews")));
    ASSERT_EQ(subviews.size(), 2u);
    EXPECT_EQ(provenance_addedBy(subviews[0]), "");
    EXPECT_EQ(provenance_addedBy(subviews[1]), hook("adorn"));
    const std::vector<id> sublayers
        = NSArrayObjects(send<id()>(send<id()>(view.get(), SEL_("layer")), SEL_("sublayers")));
    ASSERT_FALSE(sublayers.empty());
    EXPECT_EQ(provenance_addedBy(sublayers.back()), hook("adorn"));
    EXPECT_EQ(provenance_addedBy(view.get()), "") << "the receiver was added by no replacement";
}

TEST_F(Provenance, HooksInstalledWithRecordingOffRecordNothing)
{
    Ref<Object> view = hookedView(false);
    send<void()>(view.get(), SEL_("arrange"));
    EXPECT_TRUE(provenance_changesOf(view.get()).empty());
    EXPECT_EQ(alphaOf(view.get()), 0.5) << "the replacement still ran";
}

TEST_F(Provenance, SwitchedOffAfterInstallingRecordsNothingMore)
{
    Ref<Object> view = hookedView(true);
    send<void()>(view.get(), SEL_("arrange"));
    const size_t recorded = provenance_changesOf(view.get()).size();
    ASSERT_GT(recorded, 0u);
    provenance_clear();
    provenance_setRecording(false);
    send<void()>(view.get(), SEL_("arrange"));
    EXPECT_TRUE(provenance_changesOf(view.get()).empty());
    EXPECT_EQ(alphaOf(view.get()), 0.5) << "the replacement still ran";
    provenance_setRecording(true);
    send<void()>(view.get(), SEL_("arrange"));
    EXPECT_EQ(provenance_changesOf(view.get()).size(), recorded) << "switched on again, it records again";
}

} // namespace
