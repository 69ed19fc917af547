#include "platform/foundation/NSIndexPath.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"

#include <cstdio>
#include <functional>

namespace {

struct IndexPathObject : Object {
    long section = 0;
    long row = 0;
};

IndexPathObject* asPath(id self) { return static_cast<IndexPathObject*>(self); }

long row(id self, SEL) { return asPath(self)->row; }
long section(id self, SEL) { return asPath(self)->section; }

bool isEqual(id self, SEL, id other)
{
    if (!other || !object_isKindOfClass(other, NSIndexPathClass()))
        return false;
    return asPath(self)->section == asPath(other)->section && asPath(self)->row == asPath(other)->row;
}

unsigned long hash(id self, SEL)
{
    // The factor 31 makes the order of the fields count: where std::hash returns the number
    // itself, section 1 row 2 gives 33 and section 2 row 1 gives 63.
    return std::hash<long>()(asPath(self)->section) * 31 + std::hash<long>()(asPath(self)->row);
}

// The other object must be an index path, since its fields are read without a class check. Section
// decides first: section 0 row 9 sorts before section 1 row 0.
long compare(id self, SEL, id other)
{
    const IndexPathObject* left = asPath(self);
    const IndexPathObject* right = asPath(other);
    if (left->section != right->section)
        return left->section < right->section ? -1 : 1;
    if (left->row != right->row)
        return left->row < right->row ? -1 : 1;
    return 0;
}

id description(id self, SEL)
{
    // Two longs of up to 20 characters and 19 fixed ones fit with the terminator. Section prints
    // first, though NSIndexPathMake takes row first.
    char text[64];
    std::snprintf(text, sizeof text, "<NSIndexPath: {%ld, %ld}>", asPath(self)->section, asPath(self)->row);
    return NSStr(text);
}

// Sharing is enough for an immutable path; the caller owns the added reference.
id copy(id self, SEL) { return self->retain(); }

} // namespace

id NSIndexPathMake(long row, long section)
{
    id made = class_createInstance(NSIndexPathClass());
    asPath(made)->row = row;
    asPath(made)->section = section;
    return made->autorelease();
}

Class NSIndexPathClass()
{
    static Class cls = defineClass({
        .name = "NSIndexPath",
        .superclass = objc_getClass("NSObject"),
        .methods = {
            { "row", row },
            { "section", section },
            { "isEqual:", isEqual },
            { "hash", hash },
            { "compare:", compare },
            { "description", description },
            { "copy", copy },
        },
        .classMethods = {
            { "indexPathForRow:inSection:", +[](id, SEL, long row, long section) { return NSIndexPathMake(row, section); } },
        },
        .native = nativeLayoutOf<IndexPathObject>(),
    });
    return cls;
}
