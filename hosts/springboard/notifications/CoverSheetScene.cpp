#include "hosts/springboard/notifications/CoverSheetScene.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/SpringBoardSurfaces.h"
#include "hosts/springboard/notifications/NCNotificationListCellActionButton.h"
#include "hosts/springboard/notifications/NCNotificationSeamlessContentView.h"
#include "hosts/springboard/notifications/NCNotificationViewControllerView.h"
#include "hosts/springboard/notifications/NCToggleControl.h"
#include "hosts/springboard/notifications/PLPlatterActionButton.h"
#include "hosts/springboard/notifications/PLPlatterView.h"
#include "hosts/springboard/notifications/UICoverSheetButton.h"
#include "hosts/springboard/notifications/WGShortLookStyleButton.h"

#include "platform/foundation/NSString.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

// The list leaves equal margins on the screen: 16 + 358 + 16 = 390.
constexpr double kListX = 16;
constexpr double kListWidth = 358;
constexpr double kNotificationHeight = 68;
// How far each notification behind the front one peeks out below it, and how much smaller it is.
constexpr double kStackPeek = 8;
// Must agree with the dimming overlay, whose factor of 4 per unit of scale lost assumes a step of
// 0.05.
constexpr double kStackScaleStep = 0.05;
constexpr double kCoverSheetButtonSide = 86;

// The scene fills this by position, so the order of the fields matters. The colour parts run from
// 0 to 1, and the icon colour is made from them with full opacity.
struct Notification {
    const char* symbol;
    double red, green, blue;
    const char* title;
    const char* message;
    const char* timeStamp;
};

id addLabel(id parent, CGRect frame, const char* text, id font)
{
    id label = host::makeView(UILabelClass(), frame);
    setText(label, NSStr(text));
    setFont(label, font);
    setTextColor(label, host::white(1));
    addSubview(parent, label);
    return label;
}

id makeNotification(CGRect frame, const Notification& note)
{
    id view = host::makeView(NCNotificationViewControllerViewClass(), frame);
    NCNotificationSeamlessContentViewSetContent(contentViewOf(view), note.symbol,
        host::colour(note.red, note.green, note.blue, 1), note.title, note.message, note.timeStamp);
    return view;
}

// Three notifications of one app, the front one at `top`; those behind are smaller, centred
// and peek out below, added first so that they lie behind.
void addStack(id screen, double top, const Notification (&notes)[3])
{
    for (int depth = 2; depth >= 0; --depth) {
        const double scale = 1 - kStackScaleStep * depth;
        const double width = kListWidth * scale;
        const double height = kNotificationHeight * scale;
        const double bottom = top + kNotificationHeight + kStackPeek * depth;
        id view = makeNotification(
            CGRectMake(kListX + (kListWidth - width) / 2, bottom - height, width, height), notes[depth]);
        send<void(CGAffineTransform)>(view, SEL_("setStackTransform:"), CGAffineTransform { scale, 0, 0, scale, 0, 0 });
        addSubview(screen, view);
    }
}

// A notification cell swiped to the left, showing its two action buttons where it was.
void addSwipedCell(id screen, double top, const Notification& note)
{
    id cell = host::makeView(UIViewClass(), CGRectMake(kListX, top, kListWidth, kNotificationHeight));
    setClipsToBounds(cell, true);
    addSubview(cell, makeNotification(CGRectMake(-168, 0, kListWidth, kNotificationHeight), note));
    const char* titles[] = { "Options", "Clear" };
    for (int index = 0; index < 2; ++index) {
        id button = host::makeView(
            NCNotificationListCellActionButtonClass(), CGRectMake(198 + 82.0 * index, 0, 76, kNotificationHeight));
        NCNotificationListCellActionButtonSetTitle(button, titles[index]);
        addSubview(cell, button);
    }
    addSubview(screen, cell);
}

// An expanded notification: its platter with the content and a longer message, and the two
// action buttons below it.
void addExpandedNotification(id screen, double top, const Notification& note)
{
    id platter = host::makeView(PLPlatterViewClass(), CGRectMake(kListX, top, kListWidth, 96));
    id content = host::makeView(NCNotificationSeamlessContentViewClass(), CGRectMake(0, 0, kListWidth, 64));
    NCNotificationSeamlessContentViewSetContent(content, note.symbol, host::colour(note.red, note.green, note.blue, 1),
        note.title, note.message, note.timeStamp);
    addSubview(platter, content);
    id more = addLabel(platter, CGRectMake(62, 60, 282, 24), "Bring the blue folder, please.", systemFontOfSize(15));
    setTextColor(more, host::white(0.85));
    addSubview(screen, platter);

    const char* titles[] = { "Reply", "Mark as Read" };
    for (int index = 0; index < 2; ++index) {
        id button = host::makeView(
            PLPlatterActionButtonClass(), CGRectMake(kListX + 183.0 * index, top + 104, (kListWidth - 8) / 2, 40));
        setTitleForState(button, NSStr(titles[index]), 0UL);
        addSubview(screen, button);
    }
}

// A widget on its platter, with the short-look button in its top right corner.
void addWidget(id screen, double top)
{
    id platter = host::makeView(PLPlatterViewClass(), CGRectMake(kListX, top, kListWidth, 88));
    addLabel(platter, CGRectMake(16, 12, 200, 22), "Weather", boldSystemFontOfSize(15));
    addLabel(platter, CGRectMake(16, 40, 300, 34), "Sunny, 21\u00b0", systemFontOfSize(28));
    id button = host::makeView(WGShortLookStyleButtonClass(), CGRectMake(kListWidth - 100, 10, 88, 26));
    setTitleForState(button, NSStr("Show Less"), 0UL);
    addSubview(platter, button);
    addSubview(screen, platter);
}

id addCoverSheetButton(id screen, double x, double y, const char* symbol)
{
    // Made now, in the running process, so a tweak's initWithFrame: sees each button made.
    id button
        = host::makeView(UICoverSheetButtonClass(), CGRectMake(x, y, kCoverSheetButtonSide, kCoverSheetButtonSide));
    UICoverSheetButtonSetGlyph(button, symbol);
    addSubview(screen, button);
    return button;
}

} // namespace

id buildCoverSheet()
{
    id screen = makeScreenView();
    id date = addLabel(screen, CGRectMake(0, 40, 390, 24), "Friday 18 December", boldSystemFontOfSize(20));
    id time = addLabel(screen, CGRectMake(0, 64, 390, 76), "9:41", boldSystemFontOfSize(72));
    for (id label : { date, time })
        setTextAlignment(label, NSTextAlignmentCenter);

    addLabel(screen, CGRectMake(20, 156, 150, 30), "Notifications", boldSystemFontOfSize(20));
    const struct {
        CGRect frame;
        const char* symbol;
        const char* title;
    } toggles[] = { { CGRectMake(160, 156, 124, 30), "chevron.down", "Show Less" },
        { CGRectMake(292, 156, 82, 30), "xmark", "Clear" } };
    for (const auto& toggle : toggles) {
        id control = host::makeView(NCToggleControlClass(), toggle.frame);
        NCToggleControlSetContent(control, toggle.symbol, toggle.title);
        addSubview(screen, control);
    }

    addSubview(screen,
        makeNotification(CGRectMake(kListX, 198, kListWidth, kNotificationHeight),
            { "envelope", 0.2, 0.5, 1, "Mail", "Your order has shipped", "now" }));
    addStack(screen, 278,
        { { "bubble.left", 0.3, 0.8, 0.4, "Messages", "Anna: See you at eight!", "2m ago" },
            { "bubble.left", 0.3, 0.8, 0.4, "Messages", "Anna: Table for four", "5m ago" },
            { "bubble.left", 0.3, 0.8, 0.4, "Messages", "Anna: Dinner tonight?", "9m ago" } });
    addSwipedCell(screen, 374, { "bell.fill", 1, 0.3, 0.3, "Reminders", "Water the plants", "1h ago" });
    addExpandedNotification(screen, 454, { "bubble.left", 0.3, 0.8, 0.4, "Messages", "Tom: On my way", "now" });
    addWidget(screen, 614);

    id flashlight = addCoverSheetButton(screen, 28, 730, "bolt.fill");
    setSelected(flashlight, true);
    addCoverSheetButton(screen, 390 - 28 - kCoverSheetButtonSide, 730, "photo");
    return screen;
}
