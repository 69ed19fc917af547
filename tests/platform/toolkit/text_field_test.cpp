// Text fields: the text, placeholder, secure entry, font and colour, and what the display
// label shows for each: the text, one bullet per character, or the placeholder in grey.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UITextField.h"
#include "tests/support/ColourComponents.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

// Sends a text field its setters and checks two things after each: the values the field itself
// answers, and what the label inside it displays. Each test gets a new 200 by 30 field,
// autoreleased into the fixture's pool. The pool is a member, so it exists before SetUp needs it
// and drains only when the fixture is destroyed.
class TextFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        field = send<id(CGRect)>(
            send<id()>(UITextFieldClass(), sel("alloc")), sel("initWithFrame:"), CGRectMake(0, 0, 200, 30))
                    ->autorelease();
    }

    // Takes the first subview to be the display label, so a field that puts another view beneath
    // it breaks these tests.
    id label() { return firstObjectOf(send<id()>(field, sel("subviews"))); }
    // The view returned only borrows the label's string, so compare it at once and don't keep it
    // across another setter.
    std::string_view shown() { return NSStringView(labelTextOf(label())); }
    static id named(const char* colour) { return send<id()>(UIColorClass(), sel(colour)); }
    void setString(const char* setter, const char* text) { send<void(id)>(field, sel(setter), NSStr(text)); }

    AutoreleasePool pool;
    id field = nullptr;
};

TEST_F(TextFields, ShowTheirTextOrThePlaceholderInGrey)
{
    EXPECT_TRUE(object_isKindOfClass(field, UIControlClass()));
    EXPECT_EQ(NSStringView(labelTextOf(field)), "");
    EXPECT_NE(labelTextOf(field), nullptr) << "no text reads as the empty string";
    EXPECT_FALSE(send<bool()>(field, sel("isSecureTextEntry")));
    EXPECT_EQ(pointSizeOf(fontOf(field)), kTextFieldDefaultPointSize);

    setString("setPlaceholder:", "Name");
    EXPECT_EQ(NSStringView(placeholderOf(field)), "Name");
    EXPECT_EQ(shown(), "Name");
    EXPECT_EQ(rgbaOf(textColorOf(label())), rgbaOf(named("systemGrayColor")));

    setString("setText:", "Ada");
    EXPECT_EQ(NSStringView(labelTextOf(field)), "Ada");
    EXPECT_EQ(shown(), "Ada");
    EXPECT_EQ(rgbaOf(textColorOf(label())), rgbaOf(named("labelColor")));

    setTextColor(field, named("systemRedColor"));
    setFont(field, UIFontSystem(12));
    EXPECT_EQ(rgbaOf(textColorOf(label())), rgbaOf(named("systemRedColor")));
    EXPECT_EQ(pointSizeOf(fontOf(label())), 12);

    // An empty string counts as no text, just as if none had been set.
    setString("setText:", "");
    EXPECT_EQ(shown(), "Name") << "emptied again, the placeholder returns";

    // The label's frame is read only after a forced layout, which makes it fill the field: origin
    // zero, 200 by 30.
    send<void()>(field, sel("layoutIfNeeded"));
    EXPECT_EQ(send<CGRect()>(label(), sel("frame")), CGRectMake(0, 0, 200, 30));
}

TEST_F(TextFields, SecureEntryShowsOneBulletPerCharacter)
{
    // Five characters but eight bytes in UTF-8 (1 + 2 + 1 + 1 + 3), so counting bytes would show
    // eight bullets instead of five.
    setString("setText:", "p\u00e4ss\u2603");
    send<void(bool)>(field, sel("setSecureTextEntry:"), true);
    EXPECT_EQ(shown(), "\u2022\u2022\u2022\u2022\u2022");
    EXPECT_EQ(NSStringView(labelTextOf(field)), "p\u00e4ss\u2603") << "the text itself is kept";

    send<void(bool)>(field, sel("setSecureTextEntry:"), false);
    EXPECT_EQ(shown(), "p\u00e4ss\u2603");
}

} // namespace
