#pragma once
// The home screen's wallpaper as the device keeps it: an image file in the device root, where
// SpringBoard keeps the picture beneath its windows. The build draws it once into the root it
// stages, at the screen size of the root's device profile, so `root init` only copies it. A
// process decodes it at its first frame over the wallpaper and every renderer of the process
// shares those pixels.
#include "sim/render/PixelBuffer.h"

#include <filesystem>
#include <memory>

namespace sim {

inline constexpr const char* kHomeWallpaperPath = "/var/mobile/Library/SpringBoard/HomeBackground.png";

// The wallpaper at width x height pixels: the device root's file when it is a PNG of that size,
// else the picture drawn afresh (a root staged without one, a screen of another size), once.
std::shared_ptr<const PixelBuffer> homeWallpaper(int width, int height);

// Draws the wallpaper into the device root's file at the main screen's size (read from the
// root's device profile). Throws std::runtime_error when it cannot be written.
void stageHomeWallpaper();

// Forgets the process's wallpaper, so the next frame reads it again as a fresh process does.
void forgetHomeWallpaperForTesting();

} // namespace sim
