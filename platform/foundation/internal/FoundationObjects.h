#pragma once
// The native layouts of the Foundation value classes, shared by their implementation files.
#include "platform/foundation/NSNumber.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/Send.h"

#include <string>
#include <unordered_map>
#include <vector>

struct StringObject : Object {
    std::string utf8;
    size_t hash { 0 }; // computed on first use; strings never change
    bool hashed { false };
};

using NumberKind = NSNumberKind;

struct NumberObject : Object {
    NumberKind kind { NumberKind::Integer };
    bool boolean { false };
    long long integer { 0 };
    bool aboveSigned { false }; // `integer` holds the bits of an unsigned value above LLONG_MAX
    double real { 0 };
};

// Hashing and equality of keys go through the objects' own hash and isEqual: methods.
struct ObjectHash {
    size_t operator()(const Ref<Object>& key) const { return send<unsigned long()>(key, SEL_("hash")); }
};
struct ObjectEqual {
    bool operator()(const Ref<Object>& a, const Ref<Object>& b) const
    {
        return a.get() == b.get() || isEqual(a, b.get());
    }
};

// Keys keep the order they were first set in, so dumps and files come out stable.
struct DictionaryObject : Object {
    std::vector<std::pair<Ref<Object>, Ref<Object>>> entries;
    std::unordered_map<Ref<Object>, size_t, ObjectHash, ObjectEqual> index;
};

struct ArrayObject : Object {
    std::vector<Ref<Object>> items;
};

struct SetObject : Object {
    std::vector<Ref<Object>> items; // in insertion order, each once
};

struct URLObject : Object {
    std::string absolute;
    bool fileURL { false };
};

struct DataObject : Object {
    std::vector<unsigned char> bytes;
};

struct DateObject : Object {
    double sinceReferenceDate { 0 };
};

inline StringObject* asString(id object) { return static_cast<StringObject*>(object); }
inline NumberObject* asNumber(id object) { return static_cast<NumberObject*>(object); }
inline DictionaryObject* asDictionary(id object) { return static_cast<DictionaryObject*>(object); }
inline ArrayObject* asArray(id object) { return static_cast<ArrayObject*>(object); }
inline SetObject* asSet(id object) { return static_cast<SetObject*>(object); }
inline URLObject* asURL(id object) { return static_cast<URLObject*>(object); }
inline DataObject* asData(id object) { return static_cast<DataObject*>(object); }
inline DateObject* asDate(id object) { return static_cast<DateObject*>(object); }

// The description of any object (or "(null)"), as %@ prints it; nested values are indented.
std::string describeObject(id object, int indent = 0);
