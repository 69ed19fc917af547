/*
 * Pairs each surface's name with the function that builds it. The builders are only referred to
 * here, not called, so putting the list together makes no view. Whoever takes the list picks an
 * entry and calls its builder.
 */
#include "hosts/springboard/SpringBoardScenes.h"

#include "hosts/springboard/SpringBoardSurfaces.h"
#include "hosts/springboard/controlcenter/ControlCenterScene.h"
#include "hosts/springboard/menus/IconContextMenuScene.h"
#include "hosts/springboard/notifications/CoverSheetScene.h"

std::vector<HostScene> springBoardScenes()
{
    // A new surface needs its builder declared in one of the headers above as well as a row here.
    return {
        { "homeScreen", buildHomeScreen },
        { "appSwitcher", buildAppSwitcher },
        { "stackConfiguration", buildStackConfiguration },
        { "appLibrary", buildAppLibrary },
        { "homeScreenOverlay", buildHomeScreenOverlay },
        { "openFolder", buildOpenFolder },
        { "searchBackdrop", buildSearchBackdrop },
        { "moduleMaterials", buildModuleMaterials },
        { "coverSheet", buildCoverSheet },
        { "iconContextMenu", buildIconContextMenu },
        { "controlCenter", buildControlCenter },
    };
}
