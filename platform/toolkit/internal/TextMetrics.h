#pragma once
// The toolkit's simple text metric, shared by labels and buttons (and the renderer when it
// lays out text): every character is 0.55 x its point size wide, a line is 1.2 x the largest
// point size on it high, and lines break only at line feeds (there is no wrapping).
#include "platform/foundation/Geometry.h"

#include <string_view>
#include <vector>

namespace device {

inline constexpr double kCharacterWidthPerPoint = 0.55;
inline constexpr double kLineHeightPerPoint = 1.2;

// A stretch of text set in one point size.
struct TextPiece {
    std::string_view utf8;
    double pointSize { 0 };
};

// The size the pieces take, one after another: the widest line by the sum of the line
// heights. `maxLines` above zero keeps only that many lines; zero keeps all. Characters are
// counted as Unicode code points. No text measures zero.
CGSize measureText(const std::vector<TextPiece>& pieces, long maxLines);

} // namespace device
