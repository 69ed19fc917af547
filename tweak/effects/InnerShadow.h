#pragma once
// The inner shadow: the layer's own shadow, cast inward along its rounded bounds, in the colour,
// blur radius and opacity of the user's settings. Sets the same properties on every call.
#include "platform/runtime/Object.h"

extern "C" [[gnu::visibility("default")]] void applyInnerShadowToLayer(id layer);

namespace lumiqa {

// For a layer shaded before it had its size (a view that its constraints size later in the
// same call): applies the inner shadow again when the shadow path's rectangle no longer equals
// the layer's bounds. A layer without a shadow path is left alone.
void renewInnerShadowIfResized(id layer);

} // namespace lumiqa
