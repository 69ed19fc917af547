/*
 * Treats the pieces as one run of text, adding up widths byte by byte and closing a line at each
 * line feed and at the end of the text.
 */
#include "platform/toolkit/internal/TextMetrics.h"

#include <algorithm>

namespace device {

namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character, so skipping them counts code points.
bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

} // namespace

CGSize measureText(const std::vector<TextPiece>& pieces, long maxLines)
{
    CGSize size;
    bool any = false;
    double lineWidth = 0;
    double lineTallest = 0;
    double lastPointSize = 0;
    long lines = 0;

    auto endLine = [&] {
        ++lines;
        size.width = std::max(size.width, lineWidth);
        // An empty line still takes the height of the type it is set in.
        size.height += kLineHeightPerPoint * (lineTallest > 0 ? lineTallest : lastPointSize);
        lineWidth = 0;
        lineTallest = 0;
    };

    for (const TextPiece& piece : pieces) {
        for (char byte : piece.utf8) {
            // Tested before each byte, so text past the last kept line adds nothing.
            if (maxLines > 0 && lines >= maxLines)
                return size;
            any = true;
            lastPointSize = piece.pointSize;
            if (byte == '\n') {
                lineTallest = std::max(lineTallest, piece.pointSize);
                endLine();
                continue;
            }
            if (isContinuationByte(byte))
                continue;
            lineWidth += kCharacterWidthPerPoint * piece.pointSize;
            lineTallest = std::max(lineTallest, piece.pointSize);
        }
    }
    // A final line feed opens one more, empty line: "a\n" at 10 points measures 5.5 by 24, or 5.5
    // by 12 with `maxLines` 1.
    if (any && (maxLines <= 0 || lines < maxLines))
        endLine();
    return size;
}

} // namespace device
