/*
 * Holds the fixed list of surfaces and derives from each one its drawing's path and its unique
 * name. Gallery and ReferenceImages both walk this list, so it decides which drawings must exist
 * as well as what the gallery says about them. The list is built on the first call and is not
 * changed afterwards.
 */
#include "sim/gallery/GallerySurfaces.h"

namespace sim {

std::string GallerySurface::drawing(const std::string& state) const
{
    return state + (host.empty() ? "" : "-" + host) + "/" + scene + ".png";
}

// Must differ between surfaces, because crops, difference maps, reference images and page headings
// are all named by it; two equal names would overwrite each other's files. The host keeps apart
// scenes of the same name in different processes.
std::string GallerySurface::name() const { return host.empty() ? scene : host + "-" + scene; }

// The reference stays valid for the whole run, which Gallery::Entry relies on when it keeps
// pointers to the elements.
const std::vector<GallerySurface>& gallerySurfaces()
{
    // The master switch decides, at each start of SpringBoard, Spotlight and the Home control
    // service, whether the glass is installed there at all; the surfaces it alone names have no
    // switch of their own.
    static const PaneSetting master { "enabled", "Lumiqa", "" };
    // Each setting is declared once and copied into the surfaces it controls, so its key and words
    // cannot drift apart. Widgets, for example, appears under the Home Screen, Today View, the
    // widget stack configuration and the App Switcher. The page text must match what the pane
    // shows, since readers follow it to find the switch.
    static const PaneSetting icons { "iconEffects", "Icons", "Home Screen" };
    static const PaneSetting widgets { "widgetEffects", "Widgets", "Home Screen" };
    static const PaneSetting dock { "dockEffects", "Dock", "Home Screen" };
    static const PaneSetting library { "libraryEffects", "App Library", "Home Screen" };
    static const PaneSetting folders { "folderEffects", "Folders", "Home Screen" };
    static const PaneSetting notifications { "notificationEffects", "Notifications", "Lock Screen" };
    static const PaneSetting quickActions { "quickActionEffects", "Quick Actions", "Lock Screen" };
    static const PaneSetting menus { "menuEffects", "Context Menus", "Applications" };
    static const PaneSetting spotlight { "spotlightEffects", "Spotlight", "Applications" };
    // Each row gives scene, host, title, sentence and settings, in the order of the struct's
    // fields. A new row needs a before and an after drawing at once: without them Gallery::make
    // throws, and ReferenceImages::check reports both states as mismatches until references exist
    // too.
    static const std::vector<GallerySurface> surfaces {
        { "homeScreen", "", "Home Screen",
            "Icons and widgets get a rim of faint white hairline with an inner shadow, and the dock's "
            "background is retuned to clearer glass under a thin light rim of its own.",
            { icons, widgets, dock } },
        { "homeScreenOverlay", "", "Today View",
            "The background behind the widgets beside the first page is retuned to clearer glass.",
            { widgets, library } },
        { "openFolder", "", "Folders",
            "An open folder's background takes the retuned module glass in place of the blur the "
            "Home Screen would choose.",
            { folders } },
        { "appLibrary", "", "App Library",
            "Category pods lose their own backgrounds, each category shows a glass material of its own, "
            "and the search field sits on fixed glass.",
            { library } },
        { "stackConfiguration", "", "Widget stack configuration",
            "The screen where a widget stack is edited draws its backgrounds with fixed glass materials.",
            { widgets } },
        { "appSwitcher", "", "App Switcher",
            "Widgets shown in the switcher keep a flattened rim: no shadow, no border, no clipping.", { widgets } },
        { "coverSheet", "", "Lock Screen notifications and quick actions",
            "Notification platters and their buttons sit on fixed glass without the dimming of stacked "
            "notifications, and the quick-action buttons get a glass disc.",
            { notifications, quickActions } },
        { "controlCenter", "", "Control Center",
            "Module tiles, round buttons, sliders and media controls share one glass material, and the "
            "tiles get a prism border.",
            { master } },
        { "moduleMaterials", "", "Control Center materials",
            "The module backdrop and its sheer variant are retuned to clearer glass with less zoom, and "
            "module materials get an inner shadow and a hairline border.",
            { master } },
        { "homeControls", "homecontrol", "Home controls",
            "The Home accessory tiles take the same glass material as the other Control Center modules.", { master } },
        { "iconContextMenu", "", "Context menus",
            "The menu's list sits on glass with rounded continuous corners in place of its own background "
            "and shadow, and the header and title strips lose their backgrounds.",
            { menus } },
        { "searchBackdrop", "", "Home Screen search backdrop",
            "The backdrop behind the Home Screen's search is retuned to clearer glass.", { spotlight } },
        { "search", "spotlight", "Spotlight",
            "The search field's blur gives way to glass with a thin light rim and an inner shadow, result "
            "icons get the icons' rim, and the keyboard floats without its backdrop.",
            { spotlight, icons } },
        { "resultContextMenu", "spotlight", "Spotlight result menu",
            "A search result's context menu gets the same glass list as the Home Screen's menus.", { menus } },
    };
    return surfaces;
}

} // namespace sim
