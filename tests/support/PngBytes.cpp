/*
 * Builds a PNG file in memory as a string of bytes. The encoder puts a filter byte before each
 * row, wraps the rows in a zlib stream and frames each part as a chunk with length and CRC. Chunks
 * are appended in the order PNG requires: header first, palette before transparency, both before
 * the pixel data.
 */
#include "tests/support/PngBytes.h"

#include <algorithm>

namespace png_bytes {

namespace {

using Bytes = std::vector<uint8_t>;

void put32(Bytes& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t crc32(const Bytes& bytes)
{
    uint32_t crc = 0xffffffffu;
    for (uint8_t byte : bytes) {
        crc ^= byte;
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return crc ^ 0xffffffffu;
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes zlibStored(const Bytes& data)
{
    Bytes out { 0x78, 0x01 };
    size_t offset = 0;
    // The body runs once even for empty data, giving one final block of length 0; 70000 bytes give
    // blocks of 65535 and 4465.
    do {
        const size_t length = std::min<size_t>(65535, data.size() - offset);
        const bool last = offset + length == data.size();
        out.push_back(last ? 1 : 0);
        out.insert(out.end(), { uint8_t(length), uint8_t(length >> 8), uint8_t(~length), uint8_t(~length >> 8) });
        out.insert(out.end(), data.begin() + offset, data.begin() + offset + length);
        offset += length;
    } while (offset < data.size());
    // Adler-32 of the uncompressed bytes, which ends the zlib stream.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(out, (b << 16) | a);
    return out;
}

void chunk(std::string& out, const char* type, const Bytes& data)
{
    // The CRC covers type and data but not the length.
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    Bytes length;
    put32(length, static_cast<uint32_t>(data.size()));
    Bytes crc;
    put32(crc, crc32(body));
    for (const Bytes* part : { &length, &body, &crc })
        out.append(part->begin(), part->end());
}

} // namespace

std::string encode(const Image& image)
{
    // Samples must divide evenly among the rows: 12 bytes over 2 rows is 6 each.
    const size_t rowBytes = image.height ? image.samples.size() / image.height : 0;
    Bytes raw;
    for (uint32_t y = 0; y < image.height; ++y) {
        raw.push_back(0); // filter: none
        raw.insert(raw.end(), image.samples.begin() + y * rowBytes, image.samples.begin() + (y + 1) * rowBytes);
    }
    std::string out("\x89PNG\r\n\x1a\n", 8);
    Bytes header;
    put32(header, image.width);
    put32(header, image.height);
    header.insert(header.end(), { image.bitDepth, image.colourType, 0, 0, 0 });
    chunk(out, "IHDR", header);
    if (!image.palette.empty())
        chunk(out, "PLTE", image.palette);
    if (!image.transparency.empty())
        chunk(out, "tRNS", image.transparency);
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", {});
    return out;
}

} // namespace png_bytes
