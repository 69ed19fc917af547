#pragma once
// Reads PNG files into straight-alpha RGBA8 bitmaps with libpng. Every colour type and bit
// depth is accepted: palettes and grey are expanded to RGB, 16-bit samples reduced to 8, a
// transparency chunk becomes alpha and images without alpha get an opaque one; interlaced
// files are read whole.
#include "platform/toolkit/internal/Bitmap.h"

#include <filesystem>
#include <optional>
#include <string>

namespace toolkit {

// Images wider or taller than this, or with more pixels in all (64 MiB decoded), are refused
// rather than allocated.
inline constexpr unsigned kMaxPngSide = 16384;
inline constexpr unsigned long long kMaxPngPixels = 16ull << 20;

// The pixels of the PNG file at `path` (a host path). A missing, unreadable, truncated or
// malformed file, one too large, or anything but a regular file (opened without blocking, so
// a FIFO cannot hang the reader) gives none, and *error (if given) says why (the reason only,
// not the path).
std::optional<Bitmap> readPngFile(const std::filesystem::path& path, std::string* error = nullptr);

} // namespace toolkit
