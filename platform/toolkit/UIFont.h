#pragma once
// UIFont: a font as a name, a point size and a weight. Fonts are immutable values made by the
// class methods; this platform has no font files, so any non-empty name makes a font and text
// is measured with a simple per-character metric (see UILabel).
//
// Class messages: systemFontOfSize: id(double), systemFontOfSize:weight: id(double, double),
// boldSystemFontOfSize: id(double), fontWithName:size: id(id, double) (none for no name).
// Instance messages: pointSize double(), fontName id(), familyName id(), lineHeight double()
// (1.2 x the point size), fontWithSize: id(double), isEqual:, hash, description.
// Every font made is autoreleased.
#include "platform/runtime/Send.h"

Class UIFontClass();

// The weights of the system font, on the device's scale (regular is 0, heavier is larger).
inline constexpr double UIFontWeightUltraLight = -0.8;
inline constexpr double UIFontWeightThin = -0.6;
inline constexpr double UIFontWeightLight = -0.4;
inline constexpr double UIFontWeightRegular = 0.0;
inline constexpr double UIFontWeightMedium = 0.23;
inline constexpr double UIFontWeightSemibold = 0.3;
inline constexpr double UIFontWeightBold = 0.4;
inline constexpr double UIFontWeightHeavy = 0.56;
inline constexpr double UIFontWeightBlack = 0.62;

// The system font's family name, also the stem of its per-weight font names
// (".SystemUIFont-Bold").
inline constexpr const char* kSystemFontFamily = ".SystemUIFont";

// A new, autoreleased system font.
id UIFontSystem(double pointSize, double weight = UIFontWeightRegular);

// The weight a font was made with, for the renderer and the tree dump; 0 for no font.
double UIFontGetWeight(id font);
