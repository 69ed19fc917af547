#pragma once
// The red, green, blue and alpha a colour object (CGColor, UIColor) keeps in its ivar
// "_components", with the hash both answer for them.
#include "platform/runtime/ClassTable.h"

#include <cstddef>
#include <functional>

namespace device {

struct ColorComponents {
    double rgba[4] { 0, 0, 0, 0 };
};

// The table row of the ivar that holds them.
inline IvarRow colorComponentsIvar() { return { "_components", sizeof(ColorComponents), 3, "[4d]" }; }

inline unsigned long hashOf(const ColorComponents& components)
{
    size_t hash = 0;
    for (double component : components.rgba)
        hash = hash * 31 + std::hash<double>()(component);
    return hash;
}

} // namespace device
