#pragma once
// One surface a host app shows once it has started: its name (the simulator names the window
// that holds it after it, and `--scene NAME` picks it) and the function that builds it.
#include "platform/runtime/Object.h"

#include <string>

struct HostScene {
    std::string name;
    // Makes the surface: its root view, or a view controller whose view fills the window. The
    // result is new and autoreleased; the builder runs in the booted process, in a pool.
    id (*build)();
};
