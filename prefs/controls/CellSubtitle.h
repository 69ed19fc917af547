#pragma once
// The subtitle line every setting cell shows under its title: the detail text label of the
// subtitle cell style, filled from the row's specifier.
#include "platform/runtime/Send.h"

namespace lumiqa {

// The subtitle cell style, which every setting cell asks the framework for.
inline constexpr long kSubtitleCellStyle = 3;

// A specifier property ("subtitle", "lines"...), or none.
id specifierProperty(id specifier, const char* key);

// Shows the specifier's "subtitle" (empty text when absent or not text) in the cell's detail
// label, with the integer value of its `linesKey` entry as the line count: `absentLines` when
// the entry is absent or no number (ListedValues.h), or also when it is 0 and `zero` says so.
enum class ZeroLines { MeansNoLimit, MeansAbsent };
void showSubtitle(id cell, id specifier, const char* linesKey, long absentLines, ZeroLines zero);

// Gives the cell's subtitle the secondary label colour.
void showSubtitleColour(id cell);

} // namespace lumiqa
