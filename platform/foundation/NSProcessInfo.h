#pragma once
// NSProcessInfo: facts about the running process and its system. One object for the life of
// the process.
//
// Messages: processInfo (class), operatingSystemVersion NSOperatingSystemVersion (from the
// device root's SystemVersion.plist; 0.0.0 when it cannot be read, see SystemVersion.h).
#include "platform/runtime/Send.h"

struct NSOperatingSystemVersion {
    long majorVersion { 0 };
    long minorVersion { 0 };
    long patchVersion { 0 };
    bool operator==(const NSOperatingSystemVersion&) const = default;
};

LUMIQA_TYPE_ENCODING(NSOperatingSystemVersion, "{NSOperatingSystemVersion=qqq}");

Class NSProcessInfoClass();
