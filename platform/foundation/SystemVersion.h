#pragma once
// The system's version, read once per process from ProductVersion in the device root's
// "/System/Library/CoreServices/SystemVersion.plist" ("16.1.2"; a missing patch or minor
// number reads as 0). A missing or unusable file, or a ProductVersion that is not one to three
// dot-separated numbers, is logged once and reads as version 0.0.0 with empty text.
#include <string>

namespace device {

struct SystemVersion {
    std::string text; // ProductVersion as the file has it
    long major { 0 };
    long minor { 0 };
    long patch { 0 };
};

const SystemVersion& systemVersion();

// Reads the file again, for tests that change the device root.
void reloadSystemVersionForTesting();

} // namespace device
