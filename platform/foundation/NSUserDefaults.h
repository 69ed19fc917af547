#pragma once
// NSUserDefaults: settings by domain, kept by the device's defaults store.
//
// Messages: standardUserDefaults (class); objectForKey:inDomain: (the stored value or none),
// setObject:forKey:inDomain: (none removes the key), removeObjectForKey:inDomain:,
// persistentDomainForName:, removePersistentDomainForName:, synchronize.
//
// A read sees what any process on the device wrote and synchronised, at its next read; reads
// of an unchanged domain are answered from memory.
#include "platform/runtime/Send.h"

Class NSUserDefaultsClass();
