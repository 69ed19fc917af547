// The tree dump of toolkit pages, end to end: the test build of `lumiqa-sim run` boots the
// pages scene ("com.lumiqa.testscene.pages", tests/sim/fixtures/TestPagesScene.cpp) and the
// cases read the page back from the JSON: the navigation stack, a table's sections and rows
// with the specifier a row shows, a stepper, a button's menu, an alert presented in a window of
// its own with its texts, fields and actions, and a secure field whose text appears nowhere in
// the output.
#include "tests/support/DumpWalk.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

constexpr const char* kPagesScene = "com.lumiqa.testscene.pages";

// The pages are booted once for the whole suite and the cases only read the captured output. The
// helpers return copies taken from a fresh parse, so no case can change what another one sees, and
// the cases can run in any order.
class PageDump : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The root comes first because the run is started from it; teardown releases the two in
        // the opposite order.
        s_root = std::make_unique<TemporaryRoot>();
        s_run = std::make_unique<SimProcess>(
            s_root->sim({ "run", kPagesScene, "--json", "-" }, Simulator::WithTestScene));
    }
    static void TearDownTestSuite()
    {
        s_run.reset();
        s_root.reset();
    }

    // A fatal failure here keeps the case's body from running, so a failed boot is reported with
    // the process's output and not as a JSON error.
    void SetUp() override { ASSERT_EQ(s_run->exitCode, 0) << *s_run; }

    // Returned by value: the parsed report is a temporary, and a reference into it would dangle.
    static json windows() { return s_run->json().at("windows"); }

    // Every view of the run that has `field`, in dump order.
    static std::vector<json> viewsWith(const std::string& field)
    {
        std::vector<json> found;
        for (const json& window : windows())
            forEachView(window, [&](const json& view) {
                // The key's presence is what counts, not its value, so the size checks on the
                // result also prove that the other views leave the field out.
                if (view.contains(field))
                    found.push_back(view);
            });
        return found;
    }

    static json viewWithId(const std::string& id)
    {
        // Stays null when no view has the id.
        json found;
        for (const json& window : windows())
            forEachView(window, [&](const json& view) {
                if (view.at("id") == id)
                    found = view;
            });
        return found;
    }

    // The controller of the view whose controller has class `className`.
    static json controllerOfClass(const std::string& className)
    {
        for (const json& view : viewsWith("controller")) {
            if (view.at("controller").at("class") == className)
                return view.at("controller");
        }
        // ASSERT_* cannot be used in a function that returns a value. The failure is recorded, and
        // the empty object then makes the caller's next at() throw, which ends the case.
        ADD_FAILURE() << "no " << className << " in the dump";
        return json::object();
    }

    // Static because the test framework makes a new fixture object for each case, while the run
    // has to outlast them all.
    static std::unique_ptr<TemporaryRoot> s_root;
    static std::unique_ptr<SimProcess> s_run;
};

std::unique_ptr<TemporaryRoot> PageDump::s_root;
std::unique_ptr<SimProcess> PageDump::s_run;

TEST_F(PageDump, NavigationStackListsTheControllersRootFirstWithTheTopMarked)
{
    // Copied, as the controller returned by the helper is gone after this statement. The same
    // holds for the other values taken straight from controllerOfClass.
    const json stack = controllerOfClass("UINavigationController").at("stack");
    ASSERT_EQ(stack.size(), 2u) << stack;
    EXPECT_EQ(stack[0].at("title"), "General");
    EXPECT_EQ(stack[0].at("top"), false);
    EXPECT_EQ(stack[1].at("class"), "LumiqaTestListPage");
    EXPECT_EQ(stack[1].at("title"), "Effects");
    EXPECT_EQ(stack[1].at("top"), true);
    EXPECT_EQ(stack[1].at("id"), controllerOfClass("LumiqaTestListPage").at("id"))
        << "the stack names the controller by the id its view's entry gives it";
}

TEST_F(PageDump, SplitViewControllerListsItsChildrenPrimaryFirst)
{
    const json split = controllerOfClass("UISplitViewController");
    // The children are listed as bare ids, not as objects, so they are compared with a
    // controller's "id" directly.
    const json& children = split.at("viewControllers");
    ASSERT_EQ(children.size(), 2u) << split;
    // Collapsed on the phone, the split shows only its secondary ("Detail"); the primary is
    // listed all the same.
    std::vector<std::string> shownTitles;
    for (const json& view : viewsWith("controller")) {
        const json& controller = view.at("controller");
        EXPECT_NE(controller.at("id"), children[0]) << "the primary's view is not in the tree";
        if (controller.at("id") == children[1])
            shownTitles.push_back(controller.at("title"));
    }
    // Equality with a one-element list also demands that the secondary controller appears on
    // exactly one view: none would give an empty list, two would give "Detail" twice.
    EXPECT_EQ(shownTitles, std::vector<std::string> { "Detail" });
}

TEST_F(PageDump, TableListsSectionsWithTheirTitlesAndRowsWithTheirCellsAndSpecifiers)
{
    const std::vector<json> tables = viewsWith("table");
    ASSERT_EQ(tables.size(), 1u);
    // This and the references below point into `tables`, which lives to the end of the case.
    const json& table = tables[0].at("table");
    EXPECT_EQ(table.at("style"), 2);
    const json& sections = table.at("sections");
    // The sizes are asserted before indexing, since operator[] on a const array does not check its
    // range.
    ASSERT_EQ(sections.size(), 2u) << sections;
    EXPECT_EQ(sections[0].at("header"), "Glass");
    EXPECT_EQ(sections[0].at("footer"), "Applies at once");
    EXPECT_EQ(sections[1].at("header"), "Name");
    // at() requires the key to exist, so the footer has to be written as null and not left out.
    EXPECT_TRUE(sections[1].at("footer").is_null()) << "a section the source gives no footer has none";
    ASSERT_EQ(sections[0].at("rows").size(), 2u);
    ASSERT_EQ(sections[1].at("rows").size(), 1u);

    const json& blur = sections[0].at("rows")[0];
    EXPECT_EQ(blur.at("specifier"),
        (json { { "class", "LumiqaTestSpecifier" }, { "name", "Blur" }, { "key", "blurRadius" }, { "id", "blur" } }));
    EXPECT_EQ(viewWithId(blur.at("cell")).value("class", ""), "LumiqaTestSpecifierCell")
        << "the row names its cell by the cell view's id";
    const json& tint = sections[0].at("rows")[1];
    EXPECT_TRUE(tint.at("specifier").is_null()) << "a cell that has no specifier shows none";
    // Two plain strings in braces make a JSON array, whereas a list of key and value pairs makes
    // an object as above. The order of the texts is part of the check.
    EXPECT_EQ(tint.at("texts"), (json { "White, 25%", "Tint" }));
}

TEST_F(PageDump, StepperSwitchAndPlainTextFieldShowTheirValues)
{
    const std::vector<json> steppers = viewsWith("stepper");
    ASSERT_EQ(steppers.size(), 1u);
    EXPECT_EQ(steppers[0].at("stepper"),
        (json { { "value", 12.0 }, { "minimumValue", 0.0 }, { "maximumValue", 40.0 }, { "stepValue", 2.0 },
            { "continuous", true }, { "wraps", false } }));
    const std::vector<json> switches = viewsWith("switch");
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].at("switch"), (json { { "on", true } }));

    // Found by its placeholder, because the run holds other text fields, the alert's among them.
    // It stays null if none matches, and the comparison below then fails.
    json placeholderField;
    for (const json& view : viewsWith("textField")) {
        if (view.at("textField").at("placeholder") == "Profile name")
            placeholderField = view.at("textField");
    }
    EXPECT_EQ(placeholderField,
        (json { { "text", "" }, { "textLength", 0 }, { "placeholder", "Profile name" }, { "secure", false } }));
}

TEST_F(PageDump, ButtonMenuListsItsActionsAndSubmenusInOrder)
{
    const std::vector<json> buttons = viewsWith("menu");
    ASSERT_EQ(buttons.size(), 1u) << "only the button that holds a menu has the field";
    EXPECT_EQ(buttons[0].at("class"), "LumiqaTestMenuButton");
    // The two builders mirror the dump's two kinds of node: an action ends in an identifier, a
    // menu in a list of children that may hold further menus.
    const auto action = [](const char* title, const char* identifier) {
        return json { { "class", "LumiqaTestMenuAction" }, { "title", title }, { "identifier", identifier } };
    };
    const auto menu = [](const char* title, const json& children) {
        return json { { "class", "LumiqaTestMenu" }, { "title", title }, { "children", children } };
    };
    // json::array keeps a list of one element an array; plain braces around a single value can be
    // taken as a copy of that value.
    const json more = menu("More", json::array({ action("Date", "sort.date") }));
    // The outer "menu" is the button's field, with its flag; the inner one is the menu itself.
    // "More" comes after "Name" in the same list, so actions and submenus keep their common order.
    EXPECT_EQ(buttons[0].at("menu"),
        (json { { "showsMenuAsPrimaryAction", true },
            { "menu", menu("Sort", json::array({ action("Name", "sort.name"), more })) } }));
}

TEST_F(PageDump, PresentedAlertShowsItsTextsFieldsAndActionsInAWindowOfItsOwn)
{
    const json all = windows();
    // Fatal, because all[2] is read below. The alert's window is third of the four, so it is not
    // simply appended after the surfaces.
    ASSERT_EQ(all.size(), 4u) << "the three surfaces and the alert's window, made as its page appeared";
    const json alertController = controllerOfClass("UIAlertController");
    const json presenter = controllerOfClass("LumiqaTestAlertPage");
    // The link is checked from both ends by id: the page names the alert it presents, and the
    // alert names the page.
    EXPECT_EQ(presenter.at("presented"), alertController.at("id"));
    EXPECT_EQ(alertController.at("presenting"), presenter.at("id"));
    EXPECT_TRUE(presenter.at("presenting").is_null());
    EXPECT_EQ(all[2].at("subviews").at(0).at("controller").at("id"), alertController.at("id"));

    const json& alert = alertController.at("alert");
    EXPECT_EQ(alert.at("title"), "Rename");
    EXPECT_EQ(alert.at("message"), "Choose a name");
    EXPECT_EQ(alert.at("style"), 1);
    // The array fixes the order of the actions as well as their fields, and just one of the three
    // is preferred.
    EXPECT_EQ(alert.at("actions"),
        (json { { { "title", "Cancel" }, { "style", 1 }, { "enabled", true }, { "preferred", false } },
            { { "title", "Save" }, { "style", 0 }, { "enabled", true }, { "preferred", true } },
            { { "title", "Delete" }, { "style", 2 }, { "enabled", true }, { "preferred", false } } }));
    const json& fields = alert.at("textFields");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].at("text"), "Glass");
    // The alert's entry refers to its field by view id, so the same field must also be found in
    // the view tree.
    EXPECT_EQ(viewWithId(fields[0].at("view")).value("class", ""), "UITextField");
}

TEST_F(PageDump, SecureFieldShowsOnlyBulletsAndLengthAndItsTextIsNowhereInTheOutput)
{
    const json secure = controllerOfClass("UIAlertController").at("alert").at("textFields").at(1);
    EXPECT_EQ(secure.at("secure"), true);
    EXPECT_EQ(secure.at("placeholder"), "Password");
    EXPECT_EQ(secure.at("textLength"), 7);
    // One bullet for each character: seven of them, matching "textLength", so the length is shown
    // while the characters are not.
    EXPECT_EQ(secure.at("text"), "\u2022\u2022\u2022\u2022\u2022\u2022\u2022");
    // The raw streams are searched, not the parsed JSON, so this covers the field's own entry in
    // the view tree and anything printed outside the report too.
    EXPECT_EQ(s_run->out.find("hunter2"), std::string::npos);
    EXPECT_EQ(s_run->err.find("hunter2"), std::string::npos);
}

} // namespace
