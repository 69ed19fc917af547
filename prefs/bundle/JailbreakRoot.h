#pragma once
// Paths under the jailbreak root, through libroot. The pane's own files (its bundle) and the
// frameworks it loads live under the jailbreak root on a rootless device, so their paths are
// mapped before use.
#include "platform/runtime/Send.h"

#include <string_view>

namespace lumiqa {

// `path` as seen under the jailbreak root, as a new autoreleased string: libroot's
// libroot_jbrootpath, bound by name at the first call. Without libroot (or that function), an
// absolute path gains the "/var/jb" prefix and a relative one is returned unchanged; the
// missing library is logged once. A path libroot cannot map (too long) gives no string.
id jailbreakRootPath(std::string_view path);

// The same with libroot bound afresh from the device path `libraryPath`, for tests of a device
// without it.
id jailbreakRootPathWithLibrootForTesting(const char* libraryPath, std::string_view path);

} // namespace lumiqa
