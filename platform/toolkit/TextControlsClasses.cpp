// Registers blocks, attributed strings, fonts, labels, touches, controls (buttons, steppers,
// text fields) and visual-effect views, and adds the touch and animation messages to UIView,
// as the platform library loads, so that all of them can be found by name from the first
// moment.
#include "platform/foundation/Block.h"
#include "platform/foundation/NSAttributedString.h"
#include "platform/toolkit/UIBlurEffect.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIEvent.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UISlider.h"
#include "platform/toolkit/UIStepper.h"
#include "platform/toolkit/UITextField.h"
#include "platform/toolkit/UITouch.h"
#include "platform/toolkit/UIViewAnimation.h"
#include "platform/toolkit/UIVisualEffectView.h"
#include "platform/toolkit/ViewTouches.h"

namespace {

[[gnu::constructor]] void registerTextControlsClasses()
{
    NSBlockClass();
    NSMutableAttributedStringClass();
    UIFontClass();
    UILabelClass();
    UITouchClass();
    UIEventClass();
    device::installViewTouches();
    device::installViewAnimations();
    UIButtonClass();
    UIStepperClass();
    UISliderClass();
    UITextFieldClass();
    UIBlurEffectClass();
    UIVisualEffectViewClass();
}

} // namespace
