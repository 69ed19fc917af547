// The slider: its value kept within its range, and its thumb and tinted track where the value
// stands along it.
#include "platform/foundation/Geometry.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/UISlider.h"
#include "platform/toolkit/ViewMessages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Feeds values inside, below and above the range, and NaN, to the slider and reads the frames
// after a layout. The minimum is left at its default, which the -5 case shows to be 0.
TEST(Slider, KeepsItsValueInRangeAndPutsTheThumbWhereTheValueStands)
{
    AutoreleasePool pool;
    id slider = send<id(CGRect)>(
        send<id()>(UISliderClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 228, kSliderHeight))
                    ->autorelease();
    setMaximumValue(slider, 100.0);
    struct Case {
        double set;
        double kept;
    };
    for (const Case& c : { Case { 25, 25 }, Case { -5, 0 }, Case { 140, 100 }, Case { NAN, 0 } }) {
        SCOPED_TRACE(c.set);
        setValue(slider, c.set);
        EXPECT_EQ(valueOf(slider), c.kept);
        send<void()>(slider, SEL_("layoutIfNeeded"));
        // Both parts are looked up by ivar name through the runtime, so renaming either ivar
        // breaks this test.
        id thumb = object_getIvar(slider, class_getInstanceVariable(UISliderClass(), "_thumbView"));
        id fill = object_getIvar(slider, class_getInstanceVariable(UISliderClass(), "_fillView"));
        const CGRect frame = send<CGRect()>(thumb, SEL_("frame"));
        // The centre travels the width less one thumb side: at 0 the thumb's left edge is at 0, at
        // 100 its right edge is at 228, and at 25 the centre has gone a quarter of the way.
        const double centre = kSliderThumbSide / 2 + (228 - kSliderThumbSide) * c.kept / 100;
        EXPECT_DOUBLE_EQ(frame.origin.x + frame.size.width / 2, centre);
        const CGRect tinted = send<CGRect()>(fill, SEL_("frame"));
        EXPECT_DOUBLE_EQ(tinted.origin.x + tinted.size.width, centre) << "the track is tinted up to the thumb";
    }
    EXPECT_EQ(sizeThatFits(slider, CGSizeMake(300, 0)), CGSizeMake(300, kSliderHeight));
}

} // namespace
