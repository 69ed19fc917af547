#pragma once
// The inner shadow: the layer's own shadow, cast inward along its rounded bounds, in the colour,
// blur radius and opacity of the user's settings. Sets the same properties on every call.
#include "platform/runtime/Object.h"

extern "C" [[gnu::visibility("default")]] void applyInnerShadowToLayer(id layer);
