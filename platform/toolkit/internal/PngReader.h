#pragma once
// Reads PNG files into straight-alpha RGBA8 bitmaps with libpng. Every colour type and bit
// depth is accepted: palettes and grey are expanded to RGB, 16-bit samples reduced to 8, a
// transparency chunk becomes alpha and images without alpha get an opaque one; interlaced
// files are read whole.
#include "platform/toolkit/internal/Bitmap.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

// Images wider or taller than this, or with more pixels in all (64 MiB decoded), are refused
// rather than allocated.
inline constexpr unsigned kMaxPngSide = 16384;
inline constexpr unsigned long long kMaxPngPixels = 16ull << 20;

// A PNG file is read whole before it is decoded; a larger one is refused unread.
inline constexpr std::size_t kMaxPngFileSize = 64u << 20;

// The pixels of the PNG file whose bytes are `bytes`. Bytes that are not a PNG, a truncated or
// malformed file or one too large gives none, and *error (if given) says why.
std::optional<Bitmap> readPng(std::string_view bytes, std::string* error = nullptr);

} // namespace toolkit
