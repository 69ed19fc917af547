#include "platform/foundation/NSNumber.h"

#include "platform/foundation/NSString.h"
#include "platform/foundation/internal/FoundationObjects.h"
#include "platform/runtime/ClassTable.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

id make(NumberKind kind, bool boolean, long long integer, double real)
{
    auto* number = static_cast<NumberObject*>(class_createInstance(NSNumberClass()));
    number->kind = kind;
    number->boolean = boolean;
    number->integer = integer;
    number->real = real;
    return number->autorelease();
}

long long truncated(double value)
{
    // Casting NaN or an out-of-range double to an integer is undefined, so those cases are settled
    // before the cast; -2.7 reaches it and becomes -2.
    if (std::isnan(value))
        return 0;
    // The literal rounds to 2^63 as a double, the first value that does not fit; the next double
    // below it does.
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<long long>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

long long asLongLong(id self)
{
    NumberObject* number = asNumber(self);
    switch (number->kind) {
    case NumberKind::Boolean: return number->boolean ? 1 : 0;
    case NumberKind::Integer: return number->aboveSigned ? std::numeric_limits<long long>::max() : number->integer;
    case NumberKind::Real: return truncated(number->real);
    }
    return 0;
}

double asDouble(id self)
{
    NumberObject* number = asNumber(self);
    switch (number->kind) {
    case NumberKind::Boolean: return number->boolean ? 1 : 0;
    case NumberKind::Integer:
        // 18446744073709551615 is stored as -1, so the bits must become unsigned before they
        // become a double.
        return number->aboveSigned ? static_cast<double>(static_cast<unsigned long long>(number->integer))
                                   : static_cast<double>(number->integer);
    case NumberKind::Real: return number->real;
    }
    return 0;
}

bool boolValue(id self, SEL)
{
    // A real is tested as a double because truncation would turn 0.5 into false; NaN counts as
    // true.
    return asNumber(self)->kind == NumberKind::Real ? asDouble(self) != 0 : asLongLong(self) != 0;
}
// Values beyond int keep their low 32 bits: 4294967297 gives 1.
int intValue(id self, SEL) { return static_cast<int>(asLongLong(self)); }
long integerValue(id self, SEL) { return static_cast<long>(asLongLong(self)); }
long long longLongValue(id self, SEL) { return asLongLong(self); }
unsigned long long unsignedLongLongValue(id self, SEL)
{
    NumberObject* number = asNumber(self);
    // The stored bits are the answer for an integer, so a value above the signed range comes back
    // whole and -1 gives 18446744073709551615.
    return number->kind == NumberKind::Integer ? static_cast<unsigned long long>(number->integer)
                                               : static_cast<unsigned long long>(asLongLong(self));
}
float floatValue(id self, SEL) { return static_cast<float>(asDouble(self)); }
double doubleValue(id self, SEL) { return asDouble(self); }

const char* objCType(id self, SEL)
{
    switch (asNumber(self)->kind) {
    case NumberKind::Boolean: return "c";
    case NumberKind::Integer: return asNumber(self)->aboveSigned ? "Q" : "q";
    case NumberKind::Real: return "d";
    }
    return "q";
}

bool isEqualToNumber(id self, SEL, id other)
{
    if (!isNSNumber(other))
        return false;
    // Integers are compared without going through double, which cannot tell 9007199254740993 from
    // 9007199254740992. asLongLong saturates, so 9223372036854775807 and 9223372036854775808 look
    // the same to it; the flag separates those two, and the raw bits separate two values that both
    // have the flag.
    if (asNumber(self)->kind != NumberKind::Real && asNumber(other)->kind != NumberKind::Real)
        return asLongLong(self) == asLongLong(other) && asNumber(self)->aboveSigned == asNumber(other)->aboveSigned
            && (!asNumber(self)->aboveSigned || asNumber(self)->integer == asNumber(other)->integer);
    // With a real on either side both become doubles, so 1 equals 1.0. NaN equals nothing here,
    // though isEqual still accepts the same object.
    return asDouble(self) == asDouble(other);
}

bool isEqual(id self, SEL, id other) { return self == other || isEqualToNumber(self, nullptr, other); }

unsigned long hash(id self, SEL)
{
    // Equal numbers hash alike: a whole double hashes as the integer it equals.
    const double value = asDouble(self);
    // The 9.2e18 bound lies just below 2^63, so a whole double converts without saturating; 2.0
    // hashes as 2, while 2.5, NaN and infinity hash as doubles.
    if (asNumber(self)->kind != NumberKind::Real || (std::trunc(value) == value && std::fabs(value) < 9.2e18))
        return std::hash<long long>()(asLongLong(self));
    return std::hash<double>()(value);
}

id description(id self, SEL)
{
    if (asNumber(self)->aboveSigned)
        return NSStr(std::to_string(static_cast<unsigned long long>(asNumber(self)->integer)));
    if (asNumber(self)->kind != NumberKind::Real)
        return NSStr(std::to_string(asLongLong(self)));
    char text[40];
    // Fifteen digits keep 0.1 short. When that text does not read back as the same double,
    // seventeen are used: 0.1 + 0.2 prints as 0.30000000000000004.
    std::snprintf(text, sizeof text, "%.15g", asNumber(self)->real);
    if (std::strtod(text, nullptr) != asNumber(self)->real)
        std::snprintf(text, sizeof text, "%.17g", asNumber(self)->real);
    return NSStr(text);
}

id copy(id self, SEL) { return self->retain(); }

} // namespace

Class NSNumberClass()
{
    static Class cls = defineClass({
        .name = "NSNumber",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "boolValue", boolValue },
            { "intValue", intValue },
            { "integerValue", integerValue },
            { "longLongValue", longLongValue },
            { "unsignedLongLongValue", unsignedLongLongValue },
            { "floatValue", floatValue },
            { "doubleValue", doubleValue },
            { "objCType", objCType },
            { "isEqual:", isEqual },
            { "isEqualToNumber:", isEqualToNumber },
            { "hash", hash },
            { "description", description },
            { "copy", copy },
        },
        .classMethods = {
            { "numberWithBool:", +[](id, SEL, bool v) { return NSNumberWithBool(v); } },
            { "numberWithInt:", +[](id, SEL, int v) { return NSNumberWithLongLong(v); } },
            { "numberWithInteger:", +[](id, SEL, long v) { return NSNumberWithLongLong(v); } },
            { "numberWithLongLong:", +[](id, SEL, long long v) { return NSNumberWithLongLong(v); } },
            { "numberWithUnsignedLongLong:", +[](id, SEL, unsigned long long v) { return NSNumberWithUnsignedLongLong(v); } },
            { "numberWithFloat:", +[](id, SEL, float v) { return NSNumberWithDouble(v); } },
            { "numberWithDouble:", +[](id, SEL, double v) { return NSNumberWithDouble(v); } },
        },
        .native = nativeLayoutOf<NumberObject>(),
    });
    return cls;
}

id NSNumberWithBool(bool value) { return make(NumberKind::Boolean, value, 0, 0); }
id NSNumberWithLongLong(long long value) { return make(NumberKind::Integer, false, value, 0); }
id NSNumberWithUnsignedLongLong(unsigned long long value)
{
    id number = NSNumberWithLongLong(static_cast<long long>(value));
    // The cast wraps 9223372036854775808 to the lowest long long, and the flag records it; 5
    // leaves the flag false and stays an ordinary integer.
    asNumber(number)->aboveSigned = value > static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    return number;
}
id NSNumberWithDouble(double value) { return make(NumberKind::Real, false, 0, value); }

bool isNSNumber(id object) { return object_isKindOfClass(object, NSNumberClass()); }

NSNumberKind NSNumberKindOf(id number)
{
    if (!isNSNumber(number))
        return NSNumberKind::Integer;
    return asNumber(number)->kind;
}
