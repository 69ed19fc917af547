#pragma once
// A settings page of the pane's cells, as a section page shows them: a PSListController over
// specifiers made here (each naming its cell class and properties, stored in the pane's domain
// with its change notification), shown in a navigation controller in a window, on the run
// loop's virtual clock, with the effects log (sounds, writes, notifications) clear.
#include "tests/support/LumiqaPaneTest.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/Effects.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSIndexPath.h"
#include "platform/foundation/RunLoop.h"
#include "platform/preferences/PSSpecifier.h"
#include "platform/preferences/SpecifierMessages.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/ViewMessages.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* kPaneNotification = "com.dravik.lumiqa/preferences.changed";

// A setting row of `cellClass` named `name`; "defaults" and "PostNotification" are the
// pane's, the other properties as given.
inline id paneRow(const char* name, const char* cellClass, long cellType,
    std::initializer_list<std::pair<const char*, id>> properties)
{
    id specifier = preferenceSpecifierNamed(NSStr(name), nullptr, nullptr, nullptr, nullptr, cellType, nullptr);
    setCellClass(specifier, objc_getClass(cellClass));
    setPropertyForKey(specifier, NSStr(kPaneDomain), NSStr("defaults"));
    setPropertyForKey(specifier, NSStr(kPaneNotification), NSStr("PostNotification"));
    for (auto [key, value] : properties)
        setPropertyForKey(specifier, value, NSStr(key));
    return specifier;
}

class LumiqaCellPage : public LumiqaPaneTest {
protected:
    void SetUp() override
    {
        LumiqaPaneTest::SetUp();
        device::useManualClock(0);
        device::RunLoop::main().resetForTesting();
        device::resetTouchForTesting();
        device::clearEffectsForTesting();
    }
    void TearDown() override
    {
        m_window = nullptr;
        m_navigation = nullptr;
        device::RunLoop::main().resetForTesting();
        device::useRealClock();
        LumiqaPaneTest::TearDown();
    }

    // Shows a page of these rows (one section); the rows' target is the page.
    id showPage(std::initializer_list<id> rows)
    {
        id page = send<id()>(objc_getClass("PSListController"), SEL_("new"))->autorelease();
        for (id specifier : rows)
            send<void(id)>(specifier, SEL_("setTarget:"), page);
        setSpecifiers(page, NSArrayOf(rows));
        m_navigation = adopt(send<id(id)>(send<id()>(objc_getClass("UINavigationController"), SEL_("alloc")),
            SEL_("initWithRootViewController:"), page));
        m_window = adopt(send<id(CGRect)>(
            send<id()>(objc_getClass("UIWindow"), SEL_("alloc")), SEL_("initWithFrame:"), CGRectMake(0, 0, 390, 844)));
        setRootViewController(m_window, m_navigation.get());
        layoutIfNeeded(table(page));
        return page;
    }

    static id table(id page) { return send<id()>(page, SEL_("table")); }
    static id cellAt(id page, long row)
    {
        layoutIfNeeded(table(page));
        return cellForRowAtIndexPath(table(page), NSIndexPathMake(row, 0));
    }
    static id control(id cell) { return send<id()>(cell, SEL_("control")); }
    static std::string_view subtitleText(id cell) { return NSStringView(labelTextOf(detailTextLabelOf(cell))); }
    static long subtitleLines(id cell) { return numberOfLinesOf(detailTextLabelOf(cell)); }
    static std::string_view title(id cell) { return NSStringView(labelTextOf(textLabelOf(cell))); }

    // Taps `view` at a fraction of its width, at half its height.
    static bool tapAcross(id view, double across)
    {
        const CGRect bounds = boundsOf(view);
        return device::simulateTap(view, CGPointMake(bounds.size.width * across, bounds.size.height / 2));
    }
    static void run(double seconds) { device::RunLoop::main().runFor(seconds); }

    // The kinds of the effects recorded so far, oldest first ("sound", "defaultsWrite", ...).
    static std::vector<std::string> effectKinds()
    {
        std::vector<std::string> kinds;
        for (const device::Effect& effect : device::recordedEffects())
            kinds.push_back(effect.kind);
        return kinds;
    }

    id navigation() const { return m_navigation.get(); }

private:
    Ref<Object> m_navigation;
    Ref<Object> m_window;
};
