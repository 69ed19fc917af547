#include "platform/foundation/NSData.h"

#include "platform/foundation/NSString.h"
#include "platform/foundation/internal/FoundationObjects.h"
#include "platform/runtime/ClassTable.h"

#include <cstdio>

namespace {

long long length(id self, SEL) { return static_cast<long long>(asData(self)->bytes.size()); }
bool dataEqual(id self, SEL, id other) { return isNSData(other) && asData(self)->bytes == asData(other)->bytes; }
// Hashes the content, so equal data objects hash alike. The view carries an explicit size, so zero
// bytes inside the data count too.
unsigned long dataHash(id self, SEL)
{
    const auto& bytes = asData(self)->bytes;
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
// The extra retain gives the caller the reference it expects to own after a copy.
id copy(id self, SEL) { return self->retain(); }

double interval(id self, SEL) { return asDate(self)->sinceReferenceDate; }
bool dateEqual(id self, SEL, id other)
{
    // An exact comparison without tolerance: dates a tiny fraction of a second apart are
    // different.
    return isNSDate(other) && asDate(self)->sinceReferenceDate == asDate(other)->sinceReferenceDate;
}
unsigned long dateHash(id self, SEL) { return std::hash<double>()(asDate(self)->sinceReferenceDate); }

} // namespace

Class NSDataClass()
{
    static Class cls = defineClass({
        .name = "NSData",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "length", length },
            { "isEqual:", dataEqual },
            { "hash", dataHash },
            { "description", +[](id self, SEL) { return NSStr(describeObject(self)); } },
            { "copy", copy },
        },
        .native = nativeLayoutOf<DataObject>(),
    });
    return cls;
}

Class NSDateClass()
{
    static Class cls = defineClass({
        .name = "NSDate",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "timeIntervalSinceReferenceDate", interval },
            { "isEqual:", dateEqual },
            { "hash", dateHash },
            { "description", +[](id self, SEL) { return NSStr(describeObject(self)); } },
            { "copy", copy },
        },
        .native = nativeLayoutOf<DateObject>(),
    });
    return cls;
}

id NSDataWithBytes(std::span<const unsigned char> bytes)
{
    auto* data = static_cast<DataObject*>(class_createInstance(NSDataClass()));
    // The bytes are copied, so the caller's buffer may be freed or reused afterwards.
    data->bytes.assign(bytes.begin(), bytes.end());
    return data->autorelease();
}

std::span<const unsigned char> NSDataBytes(id data)
{
    // The view borrows the object's storage and must not outlive the object.
    return isNSData(data) ? std::span<const unsigned char>(asData(data)->bytes) : std::span<const unsigned char>();
}

bool isNSData(id object) { return object_isKindOfClass(object, NSDataClass()); }

id NSDateWithTimeIntervalSinceReferenceDate(double seconds)
{
    auto* date = static_cast<DateObject*>(class_createInstance(NSDateClass()));
    date->sinceReferenceDate = seconds;
    return date->autorelease();
}

bool isNSDate(id object) { return object_isKindOfClass(object, NSDateClass()); }
