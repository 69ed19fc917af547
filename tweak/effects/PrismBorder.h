#pragma once
// The prism sheen: a faint diagonal gradient under all of a layer's sublayers, clipped to its
// corner radius. The first call adds it; later calls bring its frame and radius up to date.
#include "platform/runtime/Object.h"

extern "C" [[gnu::visibility("default")]] void applyPrismToLayer(id layer);
