#pragma once
// The Settings app's own classes, registered before its tweak loader runs:
// - PSUIPrefsSplitViewController, the app's root: a split-view container whose last (and, on
//   a phone, only shown) child is PSUIPrefsRootController.
// - PSUIPrefsRootController, a navigation controller whose children are the page stack.
// - PSUIPrefsListController, the root list (a settings page, inset grouped, titled
//   "Settings"): a few stock rows of the app's own, then one row per installed pane
//   (PreferenceLoaderEntries.h). Tapping a pane's row loads its bundle (the bundle's
//   executable is opened as the device opens it), makes the entry's detail class (or the
//   bundle's principal class) by name, hands it the row's specifier and pushes it. A pane that
//   does not load or names no class is logged once and its row disabled; nothing is pushed.
//   openPaneNamed: bool(id label) does the same for the pane with that label.
// - PreferencesAppDelegate, the application's delegate: application:openURL:options: opens
//   "prefs:root=NAME" at the pane labelled NAME.

void registerSettingsClasses();
