#pragma once
// The Settings app's list of installed panes: the entry plists that packages put in
// /Library/PreferenceLoader/Preferences/ under the jailbreak root, in the schema pane authors
// write:
//
//   { entry = { cell = PSLinkCell; bundle = NAME; detail = CLASS; isController = 1;
//               label = TEXT; icon = FILE; }; }
//
// Each names a bundle in /Library/PreferenceBundles/ under the jailbreak root (NAME.bundle)
// and the controller class of the pane's first page. An entry that cannot be shown (a plist
// that does not read or is of another shape, no label, no bundle, a bundle folder without its
// executable) is left out with one line in the system log.
#include <string>
#include <vector>

struct PreferenceLoaderEntry {
    std::string label;      // the row's text, and NAME in "prefs:root=NAME"
    std::string bundlePath; // device path of the pane's bundle folder
    std::string detail;     // the first page's class name; empty: the bundle's principal class
    std::string icon;       // the icon file's name in the bundle, if any
};

// Device paths of the folders read.
inline constexpr const char* kPreferenceLoaderFolder = "/var/jb/Library/PreferenceLoader/Preferences";
inline constexpr const char* kPreferenceBundlesFolder = "/var/jb/Library/PreferenceBundles";

// Every entry that can be shown, ordered by label (as the Settings app lists them).
std::vector<PreferenceLoaderEntry> readPreferenceLoaderEntries();
