// The bundle's two exported utility functions, plain C symbols that other code in the Settings
// app's process may bind by name.
#include "platform/foundation/NSFileManager.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/UITraitCollection.h"

// Whether the interface is a pad's: the current trait collection's idiom.
extern "C" [[gnu::visibility("default")]] bool iPad()
{
    id traits = send<id()>(UITraitCollectionClass(), SEL_("currentTraitCollection"));
    return send<long()>(traits, SEL_("userInterfaceIdiom")) == UIUserInterfaceIdiomPad;
}

// Whether the default file manager reports a file or folder at the device path `path`.
extern "C" [[gnu::visibility("default")]] bool fileExists(id path)
{
    id manager = send<id()>(NSFileManagerClass(), SEL_("defaultManager"));
    return send<bool(id)>(manager, SEL_("fileExistsAtPath:"), path);
}
