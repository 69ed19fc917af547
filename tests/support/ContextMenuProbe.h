#pragma once
// A context menu opened the way a user opens one: a view in a window with a context-menu
// interaction, held down past the long-press wait on the run loop's clock. The menu is
// "Options": "Copy", then the submenu "Share" of "Mail" and "Messages". Also readers for what
// the menu's views look like afterwards.
#include "tests/support/UniqueNames.h"
#include "tests/support/ViewProbes.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/RunLoop.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/ContextMenuPresentation.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TouchSimulation.h"
#include "platform/toolkit/ViewMessages.h"

#include <initializer_list>

namespace menu_probe {

inline id action(const char* title)
{
    return send<id(id, id, id, id)>(objc_getClass("UIAction"), SEL_("actionWithTitle:image:identifier:handler:"),
        NSStr(title), nullptr, nullptr, makeObjectBlock([](id) {}));
}

inline id menu(const char* title, std::initializer_list<id> children)
{
    return send<id(id, id)>(
        objc_getClass("UIMenu"), SEL_("menuWithTitle:children:"), NSStr(title), NSArrayOf(children));
}

// A delegate whose every configuration shows the Options menu.
inline Class delegateClass()
{
    static Class cls = defineClass({
        .name = uniqueName("OptionsMenuDelegate").c_str(),
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "contextMenuInteraction:configurationForMenuAtLocation:", +[](id, SEL, id, CGPoint) {
                return send<id(id, id, id)>(objc_getClass("UIContextMenuConfiguration"),
                    sel("configurationWithIdentifier:previewProvider:actionProvider:"), nullptr, nullptr,
                    makeObjectProviderBlock([](id) {
                        return menu(
                            "Options", { action("Copy"), menu("Share", { action("Mail"), action("Messages") }) });
                    }));
            } },
        },
    });
    return cls;
}

// Holds a finger on `view` (in a window) for longer than the long-press wait, then lifts it.
inline void longPress(id view)
{
    device::simulateTouch(view, { 5, 5 }, device::TouchPhase::Began);
    device::RunLoop::main().runFor(0.6);
    device::simulateTouch(view, { 5, 5 }, device::TouchPhase::Ended);
}

// Opens the Options menu from a new view in `window`; answers the container shown (none if no
// menu came up). The view and its delegate stay with the window.
inline id openOptionsMenu(id window)
{
    static Ref<Object> delegate = adopt(send<id()>(delegateClass(), sel("new")));
    id pressed = send<id(CGRect)>(
        send<id()>(objc_getClass("UIView"), sel("alloc")), sel("initWithFrame:"), CGRectMake(50, 300, 200, 100))
                     ->autorelease();
    id interaction = send<id(id)>(
        send<id()>(objc_getClass("UIContextMenuInteraction"), sel("alloc")), sel("initWithDelegate:"), delegate.get())
                         ->autorelease();
    send<void(id)>(pressed, sel("addInteraction:"), interaction);
    send<void(id)>(window, sel("addSubview:"), pressed);
    longPress(pressed);
    return device::presentedContextMenuInWindow(window);
}

inline id listOf(id container) { return send<id()>(container, sel("listView")); }
inline bool hiddenOf(id view) { return send<bool()>(view, sel("isHidden")); }

// The first direct subview of `view` of the class named `className`, or none.
inline id subviewOfClass(id view, const char* className)
{
    for (id subview : subviewsOf(view)) {
        if (object_isKindOfClass(subview, objc_getClass(className)))
            return subview;
    }
    return nullptr;
}

} // namespace menu_probe
