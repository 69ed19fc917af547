#pragma once
// The geometry value types that travel through messages: points, sizes, rects, edge insets
// and affine transforms, in points, with their type encodings.
#include "platform/runtime/TypeEncoding.h"

#include <iosfwd>

using CGFloat = double;

struct CGPoint {
    CGFloat x { 0 };
    CGFloat y { 0 };
    bool operator==(const CGPoint&) const = default;
};

struct CGSize {
    CGFloat width { 0 };
    CGFloat height { 0 };
    bool operator==(const CGSize&) const = default;
};

struct CGRect {
    CGPoint origin;
    CGSize size;
    bool operator==(const CGRect&) const = default;
};

struct UIEdgeInsets {
    CGFloat top { 0 };
    CGFloat left { 0 };
    CGFloat bottom { 0 };
    CGFloat right { 0 };
    bool operator==(const UIEdgeInsets&) const = default;
};

struct CGAffineTransform {
    CGFloat a { 1 }, b { 0 }, c { 0 }, d { 1 }, tx { 0 }, ty { 0 };
    bool operator==(const CGAffineTransform&) const = default;
};

inline constexpr CGRect CGRectZero {};
inline constexpr CGPoint CGPointZero {};
inline constexpr CGSize CGSizeZero {};
inline constexpr UIEdgeInsets UIEdgeInsetsZero {};
inline constexpr CGAffineTransform CGAffineTransformIdentity {};

inline constexpr CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height)
{
    return CGRect { { x, y }, { width, height } };
}
inline constexpr CGPoint CGPointMake(CGFloat x, CGFloat y) { return CGPoint { x, y }; }
inline constexpr CGSize CGSizeMake(CGFloat width, CGFloat height) { return CGSize { width, height }; }
inline constexpr UIEdgeInsets UIEdgeInsetsMake(CGFloat top, CGFloat left, CGFloat bottom, CGFloat right)
{
    return UIEdgeInsets { top, left, bottom, right };
}

// `rect` with a width and height of at least zero, its origin moved to the corner they start from.
inline constexpr CGRect CGRectStandardize(CGRect rect)
{
    if (rect.size.width < 0) {
        rect.origin.x += rect.size.width;
        rect.size.width = -rect.size.width;
    }
    if (rect.size.height < 0) {
        rect.origin.y += rect.size.height;
        rect.size.height = -rect.size.height;
    }
    return rect;
}

LUMIQA_TYPE_ENCODING(CGPoint, "{CGPoint=dd}");
LUMIQA_TYPE_ENCODING(CGSize, "{CGSize=dd}");
LUMIQA_TYPE_ENCODING(CGRect, "{CGRect={CGPoint=dd}{CGSize=dd}}");
LUMIQA_TYPE_ENCODING(UIEdgeInsets, "{UIEdgeInsets=dddd}");
LUMIQA_TYPE_ENCODING(CGAffineTransform, "{CGAffineTransform=dddddd}");

// Written as the host's string forms are: "{x, y}", "{w, h}", "{{x, y}, {w, h}}",
// "{top, left, bottom, right}", "[a, b, c, d, tx, ty]".
std::ostream& operator<<(std::ostream& out, const CGPoint& point);
std::ostream& operator<<(std::ostream& out, const CGSize& size);
std::ostream& operator<<(std::ostream& out, const CGRect& rect);
std::ostream& operator<<(std::ostream& out, const UIEdgeInsets& insets);
std::ostream& operator<<(std::ostream& out, const CGAffineTransform& transform);
