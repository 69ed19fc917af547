#pragma once
// NSBundle: a folder on the device with an Info.plist, and the code it carries.
//
// Messages: mainBundle, bundleWithPath: (class; none when the device path is not a folder),
// bundleForClass: id(Class) (class; the loaded bundle whose executable made the class, else the
// main bundle);
// bundleIdentifier, bundlePath, executablePath, infoDictionary, objectForInfoDictionaryKey:,
// pathForResource:ofType:, load (opens the executable named by CFBundleExecutable, a file name
// in the bundle's folder; true once loaded), isLoaded, principalClass (the class named by
// NSPrincipalClass, after loading the bundle as load does; none when the key is missing or the
// load fails). Paths are device paths. A bundle object per path is kept for the life of the
// process, so every lookup of a path yields the same bundle.
//
// Every folder, Info.plist, resource and executable is reached as DeviceFile reaches it: a
// FIFO, a link loop or a link out of the device root is refused with one log line (once per
// bundle), and the process goes on without that bundle.
#include "platform/runtime/Send.h"

#include <string>
#include <string_view>
#include <vector>

Class NSBundleClass();

// Makes the process's main bundle: the app with `bundleIdentifier` (empty for none) whose
// executable is `executableName`. Called once by the host process as it starts.
void NSBundleSetMainBundle(std::string_view bundleIdentifier, std::string_view executableName);

// The device paths of every bundle loaded so far, in load order.
std::vector<std::string> NSBundleLoadedPaths();
