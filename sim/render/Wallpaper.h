#pragma once
// The home screen's wallpaper: a colourful picture of our own, drawn procedurally from fixed
// random numbers, so every run and every machine gets the same pixels: a dusk sky of glowing
// blobs and a sun over mountain ridges, scattered confetti and a photograph's fine grain, so
// that glass over any part of it visibly blurs, saturates and tints what lies behind.
#include "sim/render/CairoImage.h"

namespace sim {

// The wallpaper at width x height pixels; the picture scales with the size, so a screen at
// any scale shows the same composition.
CairoImage makeWallpaper(int width, int height);

} // namespace sim
