#pragma once
// The builders of the home-screen process's surfaces, one file each, and the pieces they
// share. Every builder answers a new, autoreleased root view or view controller.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

// The home screen: a page of app icons (one a folder), two widgets, the Home Screen material
// backdrops of the page dots and the search pill, and the dock with its icons.
id buildHomeScreen();
// The app switcher with the home screen's widget on its card.
id buildAppSwitcher();
// The widget stack configuration screen.
id buildStackConfiguration();
// The App Library: search bar and field, category pods with their category icons.
id buildAppLibrary();
// The widget overlay over the home screen.
id buildHomeScreenOverlay();
// An open folder: its background blur, its page of icons and its scroll accessory.
id buildOpenFolder();
// The search backdrop over the home screen.
id buildSearchBackdrop();
// Module materials of each named module recipe.
id buildModuleMaterials();

// A clear full-screen view for a surface to lie on. The wallpaper is not SpringBoard's: the
// device draws it beneath SpringBoard's windows (here, the renderer's backdrop).
id makeScreenView();
// A new icon view at `frame` holding, at its origin and of its size, an icon image view of
// `imageViewClass` — as the device nests the image inside the icon it positions.
id makeIconView(Class imageViewClass, CGRect frame);
// A new app icon view at `frame` whose image view shows `symbolName` over the colour (red, green, blue).
id makeAppIcon(CGRect frame, const char* symbolName, double red, double green, double blue);
// A new widget container at `frame` filled with the colour (red, green, blue).
id makeWidget(CGRect frame, double red, double green, double blue, const char* title, const char* detail);
