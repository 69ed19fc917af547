/*
 * Builds the window that stands in for the system keyboard: a blurred backdrop with labels laid
 * out as keys over it. The keys are plain labels without actions. The caller supplies the backdrop
 * and keeps its own reference to it, while sizing and styling happen here. The window is returned
 * hidden, so it has to be shown in a separate step.
 */
#include "hosts/spotlight/KeyboardWindow.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSString.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIBlurEffect.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIRemoteKeyboardWindow.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/ViewMessages.h"

#include <string>
#include <string_view>

namespace {

constexpr double kKeyboardHeight = 291;
constexpr double kKeyWidth = 33;
constexpr double kKeyHeight = 42;
constexpr double kKeyGap = 6;
constexpr double kRowGap = 12;
constexpr double kTopInset = 10;
constexpr double kKeyCornerRadius = 5;
constexpr std::string_view kRows[] = { "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM" };

// The corner radius is set on the layer, and a label's background follows it only when clipping is
// on, so both settings are needed for rounded keys.
id makeKey(id parent, CGRect frame, const std::string& title)
{
    id key = host::makeView(UILabelClass(), frame);
    setText(key, NSStr(title));
    setTextAlignment(key, NSTextAlignmentCenter);
    setFont(key, systemFontOfSize(20.0));
    setTextColor(key, host::white(1.0));
    setBackgroundColor(key, host::white(0.3));
    setCornerRadius(layerOf(key), kKeyCornerRadius);
    setClipsToBounds(key, true);
    addSubview(parent, key);
    return key;
}

// The letter rows, each centred across the keyboard's width, then the space bar.
void addKeys(id parent, double width)
{
    double y = kTopInset;
    for (std::string_view row : kRows) {
        // A row of n keys has n - 1 gaps, so the last gap is taken off. Ten keys make 10 * 39 - 6
        // = 384 points, which on a screen 390 wide starts at x = 3; the seven keys of the last row
        // make 267 and start at 61.5.
        const double rowWidth = static_cast<double>(row.size()) * (kKeyWidth + kKeyGap) - kKeyGap;
        double x = (width - rowWidth) / 2;
        for (char letter : row) {
            makeKey(parent, CGRectMake(x, y, kKeyWidth, kKeyHeight), std::string(1, letter));
            x += kKeyWidth + kKeyGap;
        }
        y += kKeyHeight + kRowGap;
    }
    // After three rows `y` is 10 + 3 * 54 = 172, so the space bar ends at 214, inside the
    // keyboard's 291 points.
    const double spaceWidth = width / 2;
    makeKey(parent, CGRectMake((width - spaceWidth) / 2, y, spaceWidth, kKeyHeight), "space");
}

} // namespace

id makeKeyboardWindow(id backdrop)
{
    const CGRect screen = boundsOf(mainScreen());
    // The window's frame is in screen coordinates, with its bottom edge on the screen's: on a
    // screen 844 high it starts at 553.
    const CGRect frame = CGRectMake(0, screen.size.height - kKeyboardHeight, screen.size.width, kKeyboardHeight);
    id window = objc_autorelease(
        send<id(CGRect)>(send<id()>(UIRemoteKeyboardWindowClass(), SEL_("alloc")), SEL_("initWithFrame:"), frame));
    send<void(id)>(layerOf(window), SEL_("setName:"), NSStr("keyboard"));
    send<void(double)>(window, SEL_("setWindowLevel:"), kKeyboardWindowLevel);
    setHidden(window, true);

    send<void(id)>(backdrop, SEL_("setEffect:"),
        send<id(long)>(UIBlurEffectClass(), SEL_("effectWithStyle:"), UIBlurEffectStyleDark));
    // The backdrop is placed in the window's own coordinates, hence the origin of zero. Any frame
    // it had before is replaced.
    setFrame(backdrop, CGRectMake(0, 0, frame.size.width, frame.size.height));
    addSubview(window, backdrop);
    // The keys lie over the backdrop, not in it, so that they stay when it is hidden.
    addKeys(window, frame.size.width);
    return window;
}
