/*
 * Gives an icon view a context menu and builds the menu it shows. addContextMenuInteraction makes
 * the view its own delegate, and the configuration from appMenuConfiguration carries a provider
 * block that puts the menu together from the small action and menu helpers.
 */
#include "hosts/common/AppContextMenu.h"

#include "platform/foundation/Block.h"
#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/UIAction.h"
#include "platform/toolkit/UIContextMenuConfiguration.h"
#include "platform/toolkit/UIContextMenuInteraction.h"
#include "platform/toolkit/UIMenu.h"

#include <initializer_list>

namespace host {

namespace {

id action(const char* title)
{
    // The handler block is empty, so choosing the row does nothing of its own.
    return send<id(id, id, id, id)>(UIActionClass(), SEL_("actionWithTitle:image:identifier:handler:"), NSStr(title),
        nullptr, nullptr, makeObjectBlock([](id) {}));
}

id menu(id title, std::initializer_list<id> children)
{
    return send<id(id, id)>(UIMenuClass(), SEL_("menuWithTitle:children:"), title, NSArrayOf(children));
}

} // namespace

void addContextMenuInteraction(id view)
{
    // alloc and init answer an owned reference, which adopt takes over; it is given up when this
    // function returns, so from then on the view keeps the interaction alive.
    const Ref<Object> interaction = adopt(
        send<id(id)>(send<id()>(UIContextMenuInteractionClass(), SEL_("alloc")), SEL_("initWithDelegate:"), view));
    send<void(id)>(view, SEL_("addInteraction:"), interaction.get());
}

id appMenuConfiguration(id appName, const char* firstAction, const char* lastAction)
{
    // The provider block can run after this call has returned, so it captures a Ref that keeps the
    // title alive. The two action strings are captured as bare pointers and must outlive the
    // block, as string literals do.
    const Ref<Object> title(appName);
    return send<id(id, id, id)>(UIContextMenuConfigurationClass(),
        SEL_("configurationWithIdentifier:previewProvider:actionProvider:"), nullptr, nullptr,
        makeObjectProviderBlock([title, firstAction, lastAction](id) {
            return menu(title.get(),
                { action(firstAction), menu(NSStr("Share App"), { action("Copy Link"), action("Messages") }),
                    action(lastAction) });
        }));
}

} // namespace host
