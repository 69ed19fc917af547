#pragma once
// LMQRootListController: the pane's first page, the bundle's principal class, made by the
// Settings app when the user opens the pane. A PSListController showing the list "Root": a
// header with the pane's image, the master switch and the title "Lumiqa"; rows on glass;
// section headers showing the symbol their title names; the version footer; a respring button
// in the navigation bar and a blurred band across the top.
//
// Properties (strong, owned by the page): headerView, headerImageView (set in viewDidLoad),
// enableSwitch (the master LMQSwitch, made in init; its delegate is the page).
//
// Messages (beyond PSListController's): init, specifiers, viewDidLoad, viewWillAppear:,
// viewWillDisappear:, tableView:cellForRowAtIndexPath:, tableView:viewForHeaderInSection:,
// tableView:heightForHeaderInSection:, tableView:viewForFooterInSection:,
// tableView:heightForFooterInSection:, setupButtonMenu, setEnableSwitchState,
// switchStateChanged: void(int) (the master switch was tapped: toggles "enabled" and
// relaunches SpringBoard), respring (the relaunch request, 0.75 s later), reset (asks, then
// clears every setting and relaunches).
#include "platform/runtime/Send.h"

namespace lumiqa {

Class rootListControllerClass();

} // namespace lumiqa
