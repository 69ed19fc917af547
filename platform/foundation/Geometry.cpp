/*
 * Writes the geometry types as bracketed, comma-separated text, with numbers in whatever format
 * and precision the stream has set.
 */
#include "platform/foundation/Geometry.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const CGPoint& point)
{
    return out << "{" << point.x << ", " << point.y << "}";
}

std::ostream& operator<<(std::ostream& out, const CGSize& size)
{
    return out << "{" << size.width << ", " << size.height << "}";
}

// Built from the point and size forms: CGRectMake(0, 0, 10, 20) prints as {{0, 0}, {10, 20}}.
std::ostream& operator<<(std::ostream& out, const CGRect& rect)
{
    return out << "{" << rect.origin << ", " << rect.size << "}";
}

std::ostream& operator<<(std::ostream& out, const UIEdgeInsets& insets)
{
    return out << "{" << insets.top << ", " << insets.left << ", " << insets.bottom << ", " << insets.right << "}";
}

std::ostream& operator<<(std::ostream& out, const CGAffineTransform& t)
{
    return out << "[" << t.a << ", " << t.b << ", " << t.c << ", " << t.d << ", " << t.tx << ", " << t.ty << "]";
}
