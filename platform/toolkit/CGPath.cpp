#include "platform/toolkit/CGPath.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Ref.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <functional>

namespace {

Ivar shapeIvar()
{
    static Ivar ivar = class_getInstanceVariable(CGPathClass(), "_shape");
    return ivar;
}

// The object must already be known to be a CGPath; nothing is checked here.
CGPathShape& shapeOf(id path) { return object_ivarStorage<CGPathShape>(path, shapeIvar()); }

// Compares the description, not the outline: a rounded rectangle of radius 0 differs from a plain
// rectangle with the same rect.
bool sameShape(const CGPathShape& a, const CGPathShape& b)
{
    return a.kind == b.kind && a.rect == b.rect && a.cornerRadius == b.cornerRadius;
}

// Layers ask for the same few shapes again at every pass (each icon's inner shadow follows the
// same rounded square), and a path is immutable, so the latest shapes made are kept and a
// request for one of them shares it. Kept for the life of the process; main thread only.
class RecentPaths {
public:
    // The kept path of `shape`, retained for the caller, or none.
    id find(const CGPathShape& shape) const
    {
        for (const Ref<Object>& path : m_paths) {
            if (path && sameShape(shapeOf(path.get()), shape))
                return path->retain();
        }
        return nullptr;
    }

    void keep(id path)
    {
        m_paths[m_next] = Ref<Object>(path);
        m_next = (m_next + 1) % m_paths.size();
    }

private:
    std::array<Ref<Object>, 8> m_paths;
    size_t m_next { 0 };
};

id createPath(const CGPathShape& shape)
{
    static auto* recent = new RecentPaths; // never destroyed: paths may be asked for while the process exits
    if (id kept = recent->find(shape))
        return kept;
    id path = class_createInstance(CGPathClass());
    shapeOf(path) = shape;
    recent->keep(path);
    return path;
}

// The other object can be of any class or null, so its kind is tested before its storage is read.
bool pathEqual(id self, SEL, id other) { return isCGPath(other) && sameShape(shapeOf(self), shapeOf(other)); }

unsigned long pathHash(id self, SEL)
{
    const CGPathShape& s = shapeOf(self);
    size_t hash = static_cast<size_t>(s.kind);
    // Covers the same fields as sameShape, so equal paths hash alike. A field added to one must be
    // added to the other.
    for (double v : { s.rect.origin.x, s.rect.origin.y, s.rect.size.width, s.rect.size.height, s.cornerRadius })
        hash = hash * 31 + std::hash<double>()(v);
    return hash;
}

id pathDescription(id self, SEL)
{
    const CGPathShape& s = shapeOf(self);
    char text[192];
    std::snprintf(text, sizeof text, "<CGPath %p> %s [%g %g %g %g] radius %g", static_cast<void*>(self),
        CGPathKindName(s.kind), s.rect.origin.x, s.rect.origin.y, s.rect.size.width, s.rect.size.height,
        s.cornerRadius);
    return NSStr(text);
}

// Paths are immutable, so a copy is the path itself.
id pathCopy(id self, SEL) { return self->retain(); }

} // namespace

Class CGPathClass()
{
    static Class cls = defineClass({
        .name = "CGPath",
        .superclass = objc_getClass("NSObject"),
        .ivars = { IvarRow { "_shape", sizeof(CGPathShape), 3, "{CGPathShape=q{CGRect={CGPoint=dd}{CGSize=dd}}d}" } },
        .methods = {
            { "isEqual:", pathEqual },
            { "hash", pathHash },
            { "description", pathDescription },
            { "copy", pathCopy },
        },
    });
    return cls;
}

// The radius is 0 for shapes without one, so sameShape and pathHash can use the field for every
// kind.
id CGPathCreateWithRect(CGRect rect) { return createPath({ CGPathKind::Rect, rect, 0 }); }

id CGPathCreateWithRoundedRect(CGRect rect, double cornerRadius)
{
    return createPath({ CGPathKind::RoundedRect, rect, cornerRadius });
}

id CGPathCreateWithEllipseInRect(CGRect rect) { return createPath({ CGPathKind::Ellipse, rect, 0 }); }

bool isCGPath(id object) { return object_isKindOfClass(object, CGPathClass()); }

bool CGPathGetShape(id path, CGPathShape* shape)
{
    if (!isCGPath(path))
        return false;
    *shape = shapeOf(path);
    return true;
}

CGRect CGPathGetBoundingBox(id path)
{
    if (!isCGPath(path))
        return CGRectZero;
    return CGRectStandardize(shapeOf(path).rect);
}

const char* CGPathKindName(CGPathKind kind)
{
    switch (kind) {
    case CGPathKind::Rect: return "rect";
    case CGPathKind::RoundedRect: return "roundedRect";
    case CGPathKind::Ellipse: return "ellipse";
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return "unknown";
}
