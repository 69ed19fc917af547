#pragma once
// The settings-pane framework as the Settings app drives it: the fixture pane bundle
// (tests/platform/preferences/fixtures) staged in a scratch device root, its root page shown in a
// navigation controller in a window, and rows found and tapped where they are laid out.
//
// The defaults store binds to the device root at its first use, so the whole test binary shares
// one root; each test starts with the fixture's domain empty and the system log clear.
#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSIndexPath.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/SystemLog.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/UINavigationController.h"
#include "platform/toolkit/UIStepper.h"
#include "platform/toolkit/UIWindow.h"
#include "platform/toolkit/ViewMessages.h"
#include "tests/support/LogLines.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

inline constexpr const char* kFixturePanePath = "/Library/PreferenceBundles/FixturePane.bundle";
inline constexpr const char* kFixtureDomain = "com.lumiqa.fixture";
inline constexpr const char* kFixtureNotification = "com.lumiqa.fixture/changed";

class PaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stageFixturePane();
        fixtureStepperCellClass();
        clearDomain();
        device::clearSystemLogForTesting();
    }
    void TearDown() override
    {
        m_window = nullptr;
        clearDomain();
    }

    static void clearDomain() { removePersistentDomainForName(standardUserDefaults(), NSStr(kFixtureDomain)); }
    static id stored(const char* key)
    {
        return objectForKeyInDomain(standardUserDefaults(), NSStr(key), NSStr(kFixtureDomain));
    }
    static void store(const char* key, id value)
    {
        setObjectForKeyInDomain(standardUserDefaults(), value, NSStr(key), NSStr(kFixtureDomain));
        ASSERT_TRUE(synchronize(standardUserDefaults()));
    }

    static id paneBundle() { return bundleWithPath(NSStr(kFixturePanePath)); }
    // The pane's root page class, from the bundle's principal class as the Settings app finds it.
    static Class rootPageClass() { return principalClassOf(paneBundle()); }
    static id newRootPage() { return send<id()>(rootPageClass(), SEL_("new"))->autorelease(); }

    // A navigation controller over a new root page, shown in a window; the page's table laid out.
    id showRootPage()
    {
        id page = newRootPage();
        m_navigation = adopt(send<id(id)>(
            send<id()>(UINavigationControllerClass(), SEL_("alloc")), SEL_("initWithRootViewController:"), page));
        m_window = adopt(send<id(CGRect)>(
            send<id()>(UIWindowClass(), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 390, 844)));
        setRootViewController(m_window, m_navigation.get());
        layoutIfNeeded(tableOf(page));
        return page;
    }
    id navigation() const { return m_navigation.get(); }

    static id tableOf(id page) { return send<id()>(page, SEL_("table")); }
    static id cellAt(id page, long section, long row)
    {
        layoutIfNeeded(tableOf(page));
        return cellForRowAtIndexPath(tableOf(page), NSIndexPathMake(row, section));
    }
    // Taps the middle of a row, as a finger on the table would.
    // The row is scrolled into view first, as a person does before tapping it.
    static bool tapRow(id page, long section, long row)
    {
        const CGRect frame = frameOf(cellAt(page, section, row));
        send<void(CGRect, bool)>(tableOf(page), SEL_("scrollRectToVisible:animated:"), frame, false);
        return device::simulateTap(
            tableOf(page), CGPointMake(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2));
    }
    static bool tapMiddle(id view, double across = 0.5)
    {
        const CGRect bounds = boundsOf(view);
        return device::simulateTap(view, CGPointMake(bounds.size.width * across, bounds.size.height / 2));
    }
    static id controlOf(id cell) { return send<id()>(cell, SEL_("control")); }

    AutoreleasePool m_pool;

private:
    static const std::filesystem::path& stageFixturePane()
    {
        // Made before the shared store, so removed after it.
        static const TemporaryRoot root {
            { .contents = RootContents::Empty, .use = RootUse::ThisProcess, .stem = "lumiqa-preferences" }
        };
        static bool staged = [] {
            const std::filesystem::path bundle = device::resolve(kFixturePanePath);
            std::filesystem::create_directories(bundle);
            std::filesystem::copy(LUMIQA_FIXTURE_PANE_BUNDLE, bundle, std::filesystem::copy_options::recursive);
            std::filesystem::copy_file(LUMIQA_FIXTURE_PANE_EXECUTABLE, bundle / "FixturePane");
            return true;
        }();
        (void)staged;
        return root.path();
    }

    // A stepper row's cell, as a pane defines one: a PSControlTableCell whose control is a
    // UIStepper over the row's "min"..."max" in steps of its "step", valued as a real.
    static Class fixtureStepperCellClass()
    {
        static Class cls = defineClass({
            .name = "FixtureStepperCell",
            .superclass = objc_getClass("PSControlTableCell"),
            .methods = {
                { "newControl", +[](id, SEL) -> id {
                    return send<id(CGRect)>(send<id()>(UIStepperClass(), SEL_("alloc")), SEL_("initWithFrame:"),
                        CGRectMake(0, 0, kStepperWidth, kStepperHeight));
                } },
                { "refreshCellContentsWithSpecifier:", +[](id self, SEL cmd, id specifier) {
                    id stepper = send<id()>(self, SEL_("control"));
                    for (auto [key, setter] : { std::pair { "max", "setMaximumValue:" }, { "min", "setMinimumValue:" },
                             { "step", "setStepValue:" } })
                        send<void(double)>(stepper, sel(setter),
                            doubleValueOf(propertyForKey(specifier, NSStr(key))));
                    sendSuper<void(id)>(objc_getClass("FixtureStepperCell"), self, cmd, specifier);
                } },
                { "controlValue",
                    +[](id self, SEL) -> id {
                        return NSNumberWithDouble(valueOf(send<id()>(self, SEL_("control"))));
                    } },
                { "setValue:", +[](id self, SEL cmd, id value) {
                    sendSuper<void(id)>(objc_getClass("FixtureStepperCell"), self, cmd, value);
                    setValue(send<id()>(self, SEL_("control")), doubleValueOf(value));
                } },
            },
        });
        return cls;
    }

    Ref<Object> m_navigation;
    Ref<Object> m_window;
};
