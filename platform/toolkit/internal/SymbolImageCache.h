#pragma once
// The pixels of symbol images, kept for the life of the process: a glyph drawn once for each
// name, size and stroke weight, and its mask tinted once for each colour. Hosts make the same
// symbols on every layout pass and re-tint them as they lay out, and drawing a glyph costs far
// more than finding it. The pixels are NSData objects that images share and never change.
#include "platform/runtime/Object.h"
#include "platform/toolkit/internal/Bitmap.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace toolkit {

// The RGBA bytes (an NSData, kept by the cache) of the symbol `name` of the current device
// root at `side` pixels and `strokeWidth`; `draw` makes them the first time.
id symbolPixels(std::string_view name, long side, double strokeWidth, const std::function<Bitmap()>& draw);

// The RGBA bytes (an NSData, kept by the cache) of the symbol pixels `mask` tinted `colour` at
// `alpha`; `tint` makes them the first time. Null when `mask` is no answer of symbolPixels.
id tintedSymbolPixels(id mask, std::array<uint8_t, 3> colour, double alpha, const std::function<Bitmap()>& tint);

} // namespace toolkit
