#pragma once
// What the media controls' views share: a material they keep in `_materialView` and restyle
// at every layout, and a rounded background in `_backgroundView` with a pressed-state glow
// that reaches past its rounding unless something clips it.
#include "platform/runtime/Object.h"

namespace host {

// Makes the material (the media look) and keeps it beneath the view's other subviews.
void addMediaMaterial(id view);
// Sizes the material to the bounds and gives it the media look again.
void layoutMediaMaterial(id view, id material);

// Makes the rounded background with its glow and an empty glyph above it.
void addGlowingBackground(id view);
void setGlyph(id view, const char* symbolName);
// Sizes the background to the bounds (radius half the height), the glow past it, the glyph in
// the middle.
void layoutGlowingBackground(id view);

// The ivar names these keep.
inline constexpr const char* kMaterialIvar = "_materialView";
inline constexpr const char* kBackgroundIvar = "_backgroundView";
inline constexpr const char* kGlowIvar = "_glowView";
inline constexpr const char* kGlyphIvar = "_glyphView";

} // namespace host
