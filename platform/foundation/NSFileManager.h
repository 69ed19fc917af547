#pragma once
// NSFileManager: questions about files at device paths, each answered inside the device root.
//
// Messages: defaultManager (class; one manager for the life of the process),
// fileExistsAtPath: (a file or folder is there; a broken link counts as absent),
// fileExistsAtPath:isDirectory: (also tells whether it is a folder, when asked).
#include "platform/runtime/Send.h"

Class NSFileManagerClass();
