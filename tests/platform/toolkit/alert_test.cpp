// Alerts: the actions with their styles, the view's title, message, fields and buttons, and a
// tap on a button dismissing the alert before the action's handler runs, unless the action is
// disabled.
#include "platform/foundation/Block.h"
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/RunLoop.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UIAlertAction.h"
#include "platform/toolkit/UIAlertController.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UITextField.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ObjectArrays.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using device::RunLoop;

class Alerts : public ::testing::Test {
protected:
    void SetUp() override
    {
        RunLoop::main().resetForTesting();
        device::resetTouchForTesting();
        window = send<id(CGRect)>(
            send<id()>(UIWindowClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 390, 844))
                     ->autorelease();
        presenter = send<id()>(send<id()>(UIViewControllerClass(), SEL_("alloc")), SEL_("init"))->autorelease();
        setRootViewController(window, presenter);
        makeKeyAndVisible(window);
    }
    void TearDown() override { RunLoop::main().resetForTesting(); }

    static id alert(const char* title, const char* message, long style = UIAlertControllerStyleAlert)
    {
        return alertControllerWithTitle(NSStr(title), NSStr(message), style);
    }
    static id action(const char* title, long style, id handler = nullptr)
    {
        return alertActionWithTitle(NSStr(title), style, handler);
    }
    static std::string_view text(id object) { return NSStringView(labelTextOf(object)); }
    // The alert's panel: the one view its view holds.
    static id panelOf(id alert) { return firstObjectOf(send<id()>(viewOf(alert), SEL_("subviews"))); }
    static std::vector<Ref<Object>> shown(id alert, Class kind)
    {
        std::vector<Ref<Object>> found;
        for (Ref<Object>& subview : device::objectsOfArray(send<id()>(panelOf(alert), SEL_("subviews")))) {
            if (object_isKindOfClass(subview, kind))
                found.push_back(std::move(subview));
        }
        return found;
    }
    static id button(id alert, std::string_view title)
    {
        for (const Ref<Object>& candidate : shown(alert, UIButtonClass())) {
            if (NSStringView(currentTitleOf(candidate)) == title)
                return candidate.get();
        }
        return nullptr;
    }
    void present(id alert)
    {
        presentViewController(presenter, alert, true, nullptr);
        RunLoop::main().runUntilIdle();
    }
    static bool tap(id button) { return device::simulateTap(button, { 10, 10 }); }

    AutoreleasePool pool;
    id window = nullptr;
    id presenter = nullptr;
};

TEST_F(Alerts, ActionsKeepTheirTitleStyleAndEnabledFlag)
{
    struct Case {
        const char* title;
        long style;
    };
    for (const Case& c : std::vector<Case> { { "OK", UIAlertActionStyleDefault },
             { "Cancel", UIAlertActionStyleCancel }, { "Delete", UIAlertActionStyleDestructive } }) {
        SCOPED_TRACE(c.title);
        id made = action(c.title, c.style);
        EXPECT_EQ(NSStringView(titleOf(made)), c.title);
        EXPECT_EQ(send<long()>(made, SEL_("style")), c.style);
        EXPECT_TRUE(isEnabled(made));
        setEnabled(made, false);
        EXPECT_FALSE(isEnabled(made));
    }
}

TEST_F(Alerts, ShowTheirTextsFieldsAndOneButtonPerActionInOrder)
{
    id sheet = alert("Remove", "This cannot be undone.", UIAlertControllerStyleActionSheet);
    id remove = action("Remove", UIAlertActionStyleDestructive);
    addAction(sheet, remove);
    addAction(sheet, action("Cancel", UIAlertActionStyleCancel));
    addTextFieldWithConfigurationHandler(sheet, nullptr);
    EXPECT_EQ(countOf(textFieldsOf(sheet)), 0LL) << "an action sheet has no text fields";
    send<void(id)>(sheet, SEL_("setPreferredAction:"), remove);
    EXPECT_EQ(send<id()>(sheet, SEL_("preferredAction")), remove);
    send<void(id)>(sheet, SEL_("setPreferredAction:"), action("Elsewhere", UIAlertActionStyleDefault));
    EXPECT_EQ(send<id()>(sheet, SEL_("preferredAction")), remove) << "only one of its own actions";

    EXPECT_EQ(send<long()>(sheet, SEL_("preferredStyle")), long { UIAlertControllerStyleActionSheet });
    EXPECT_EQ(NSStringView(titleOf(sheet)), "Remove");
    EXPECT_EQ(NSStringView(send<id()>(sheet, SEL_("message"))), "This cannot be undone.");
    const std::vector<Ref<Object>> labels = shown(sheet, UILabelClass());
    ASSERT_EQ(labels.size(), 2U);
    EXPECT_EQ(text(labels[0]), "Remove");
    EXPECT_EQ(text(labels[1]), "This cannot be undone.");
    const std::vector<Ref<Object>> buttons = shown(sheet, UIButtonClass());
    ASSERT_EQ(buttons.size(), 2U);
    EXPECT_EQ(NSStringView(currentTitleOf(buttons[0])), "Remove");
    EXPECT_EQ(NSStringView(currentTitleOf(buttons[1])), "Cancel");

    addAction(sheet, action("Later", UIAlertActionStyleDefault));
    EXPECT_NE(button(sheet, "Later"), nullptr) << "an action added after loading gets its button";
    const CGRect last = frameOf(button(sheet, "Later"));
    const CGRect panel = frameOf(panelOf(sheet));
    EXPECT_EQ(last.origin.y + last.size.height, panel.size.height) << "the buttons end the panel";
    EXPECT_EQ(panel.origin.y + panel.size.height, boundsOf(viewOf(sheet)).size.height - 34 - kAlertSheetGap)
        << "an action sheet sits just above the home indicator";
}

TEST_F(Alerts, PanelWrapsItsTextsWholeAndSetsOutItsButtonsByWhatFits)
{
    constexpr const char* kLong = "\n All settings will be restored to default and device will respring. Continue?";
    struct Case {
        const char* what;
        const char* message;
        std::vector<const char*> actions;
        bool sideBySide;
    };
    const Case cases[] = {
        { "one action", "Short.", { "OK" }, false },
        { "two short titles side by side", kLong, { "No", "Yes" }, true },
        { "two long titles stacked", "Short.", { "Keep Every Setting", "Restore The Defaults" }, false },
        { "three stacked", kLong, { "One", "Two", "Three" }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        id question = alert("Reset Settings", c.message);
        for (const char* title : c.actions)
            addAction(question, action(title, UIAlertActionStyleDefault));
        present(question);
        const CGRect panel = frameOf(panelOf(question));
        const CGRect screen = boundsOf(viewOf(question));
        EXPECT_EQ(panel.size.width, kAlertWidth);
        EXPECT_DOUBLE_EQ(panel.origin.x, (screen.size.width - kAlertWidth) / 2);
        EXPECT_DOUBLE_EQ(panel.origin.y, (screen.size.height - panel.size.height) / 2) << "centred";

        // Every text is whole: its label as tall as its lines at the label's width.
        const std::vector<Ref<Object>> labels = shown(question, UILabelClass());
        ASSERT_EQ(labels.size(), 2U);
        for (const Ref<Object>& label : labels) {
            const CGRect frame = frameOf(label);
            EXPECT_EQ(numberOfLinesOf(label), 0);
            EXPECT_EQ(textAlignmentOf(label), long { NSTextAlignmentCenter });
            EXPECT_EQ(frame.size.height, sizeThatFits(label, CGSizeMake(frame.size.width, 0)).height);
        }
        const double title = frameOf(labels[0]).size.height;
        if (std::string_view(c.message) == kLong) {
            EXPECT_GT(frameOf(labels[1]).size.height, 2 * title) << "wrapped, not cut";
        }

        const std::vector<Ref<Object>> buttons = shown(question, UIButtonClass());
        ASSERT_EQ(buttons.size(), c.actions.size());
        size_t separators = 0;
        for (const Ref<Object>& view : device::objectsOfArray(send<id()>(panelOf(question), SEL_("subviews"))))
            separators += !object_isKindOfClass(view, UILabelClass()) && !object_isKindOfClass(view, UIButtonClass());
        for (size_t i = 0; i < buttons.size(); ++i) {
            const CGRect frame = frameOf(buttons[i]);
            EXPECT_EQ(frame.size.height, kAlertButtonHeight);
            EXPECT_EQ(frame.size.width, c.sideBySide ? kAlertWidth / 2 : kAlertWidth);
            if (i > 0) {
                const CGRect before = frameOf(buttons[i - 1]);
                EXPECT_EQ(frame.origin.y, c.sideBySide ? before.origin.y : before.origin.y + kAlertButtonHeight);
            }
        }
        EXPECT_EQ(separators, c.sideBySide ? 2U : buttons.size()) << "a hairline above each row, between halves";
        dismissViewController(question, false, nullptr);
    }
}

TEST_F(Alerts, ATextFieldAnsweredIsReadByTheHandlerAfterTheAlertIsDismissed)
{
    id rename = alert("Rename", "Enter a name.");
    std::vector<std::string> heard;
    addTextFieldWithConfigurationHandler(rename, makeObjectBlock([&](id field) {
        setPlaceholder(field, NSStr("Name"));
        heard.emplace_back("configured");
    }));
    id save = action("Save", UIAlertActionStyleDefault, makeObjectBlock([&, rename](id chosen) {
        EXPECT_EQ(NSStringView(titleOf(chosen)), "Save");
        EXPECT_EQ(presentingViewControllerOf(rename), nullptr) << "dismissed first";
        id field = firstObjectOf(textFieldsOf(rename));
        heard.emplace_back("saved " + std::string(text(field)));
    }));
    addAction(rename, save);
    addAction(rename, action("Cancel", UIAlertActionStyleCancel));
    EXPECT_EQ(heard, (std::vector<std::string> { "configured" }));

    present(rename);
    id field = firstObjectOf(textFieldsOf(rename));
    ASSERT_TRUE(object_isKindOfClass(field, UITextFieldClass()));
    EXPECT_EQ(NSStringView(placeholderOf(field)), "Name");
    EXPECT_EQ(shown(rename, UITextFieldClass()).size(), 1U);
    EXPECT_NE(windowOf(field), nullptr);

    setText(field, NSStr("Ada"));
    EXPECT_TRUE(tap(button(rename, "Save")));
    EXPECT_EQ(presentedViewControllerOf(presenter), nullptr);
    EXPECT_EQ(windowOf(field), nullptr);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(heard, (std::vector<std::string> { "configured", "saved Ada" }));
}

TEST_F(Alerts, ADisabledActionsButtonDoesNothing)
{
    id confirm = alert("Confirm", "Sure?");
    int fired = 0;
    id blocked = action("Go", UIAlertActionStyleDefault, makeObjectBlock([&](id) { ++fired; }));
    setEnabled(blocked, false);
    addAction(confirm, blocked);
    present(confirm);

    tap(button(confirm, "Go"));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(presentedViewControllerOf(presenter), confirm);
}

} // namespace
