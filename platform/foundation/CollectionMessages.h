#pragma once
// The collection and number messages that code everywhere sends to arrays, sets, dictionaries
// and numbers, one typed function each, each a plain `send` with the method's own signature (so
// replaced methods and hooks see every call).
#include "platform/runtime/Send.h"

inline long long countOf(id collection) { return send<long long()>(collection, SEL_("count")); }
inline id objectAtIndex(id array, long long index) { return send<id(long long)>(array, SEL_("objectAtIndex:"), index); }
inline id firstObjectOf(id array) { return send<id()>(array, SEL_("firstObject")); }
inline id lastObjectOf(id array) { return send<id()>(array, SEL_("lastObject")); }
inline void addObject(id collection, id object) { send<void(id)>(collection, SEL_("addObject:"), object); }
inline id allObjectsOf(id set) { return send<id()>(set, SEL_("allObjects")); }
inline id objectForKey(id dictionary, id key) { return send<id(id)>(dictionary, SEL_("objectForKey:"), key); }
inline void setObjectForKey(id dictionary, id object, id key)
{
    send<void(id, id)>(dictionary, SEL_("setObject:forKey:"), object, key);
}

inline double doubleValueOf(id number) { return send<double()>(number, SEL_("doubleValue")); }
inline float floatValueOf(id number) { return send<float()>(number, SEL_("floatValue")); }
inline bool boolValueOf(id number) { return send<bool()>(number, SEL_("boolValue")); }
inline long long longLongValueOf(id number) { return send<long long()>(number, SEL_("longLongValue")); }
inline long integerValueOf(id number) { return send<long()>(number, SEL_("integerValue")); }
