#pragma once
// The user defaults and bundle messages that code everywhere sends, one typed function each, each
// a plain `send` with the method's own signature (so replaced methods and hooks see every call).
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/runtime/Send.h"

inline id standardUserDefaults() { return send<id()>(NSUserDefaultsClass(), SEL_("standardUserDefaults")); }
inline id objectForKeyInDomain(id defaults, id key, id domain)
{
    return send<id(id, id)>(defaults, SEL_("objectForKey:inDomain:"), key, domain);
}
inline void setObjectForKeyInDomain(id defaults, id object, id key, id domain)
{
    send<void(id, id, id)>(defaults, SEL_("setObject:forKey:inDomain:"), object, key, domain);
}
inline void removePersistentDomainForName(id defaults, id domain)
{
    send<void(id)>(defaults, SEL_("removePersistentDomainForName:"), domain);
}
inline bool synchronize(id defaults) { return send<bool()>(defaults, SEL_("synchronize")); }

inline id bundleWithPath(id path) { return send<id(id)>(NSBundleClass(), SEL_("bundleWithPath:"), path); }
inline bool loadBundle(id bundle) { return send<bool()>(bundle, SEL_("load")); }
inline Class principalClassOf(id bundle) { return send<Class()>(bundle, SEL_("principalClass")); }
