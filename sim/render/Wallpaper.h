#pragma once
// The home screen's wallpaper: a colourful picture of our own, drawn procedurally from fixed
// random numbers, so every run and every machine gets the same pixels. A soft diagonal gradient with large
// glowing blobs of colour, which glass over it shows off.
#include "sim/render/CairoImage.h"

namespace sim {

// The wallpaper at width x height pixels; the picture scales with the size, so a screen at
// any scale shows the same composition.
CairoImage makeWallpaper(int width, int height);

} // namespace sim
