#pragma once
// The per-object extras an object gets on first need: its associated objects and the block
// its weak references share.
#include "platform/runtime/Ref.h"

#include <vector>

struct Association {
    const void* key;
    id value;
    bool owned;
};

struct ObjectExtras {
    std::vector<Association> associations;
    WeakControl* weak { nullptr };
};
