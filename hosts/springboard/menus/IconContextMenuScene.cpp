#include "hosts/springboard/menus/IconContextMenuScene.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/SubmenuPress.h"
#include "hosts/springboard/SpringBoardSurfaces.h"
#include "hosts/springboard/menus/SBIconView.h"

#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr double kIconSide = 60;
} // namespace

id buildIconContextMenu()
{
    id screen = makeScreenView();
    addSubview(screen, makeAppIcon(CGRectMake(27, 260, kIconSide, kIconSide), "envelope", 0.2, 0.5, 1));
    addSubview(screen, makeAppIcon(CGRectMake(294, 260, kIconSide, kIconSide), "photo", 1, 0.8, 0.3));
    id messages = SBIconViewMake(
        CGRectMake(116, 260, kIconSide, kIconSide), "Messages", "message.fill", host::colour(0.3, 0.85, 0.4, 1));
    addSubview(screen, messages);
    host::pressAndOpenSubmenu(messages, CGPointMake(kIconSide / 2, kIconSide / 2));
    return screen;
}
