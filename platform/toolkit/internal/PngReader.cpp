#include "platform/toolkit/internal/PngReader.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace toolkit {

namespace {

// What the libpng callbacks and the reading function share. It lives in the caller's frame,
// so nothing with a destructor is skipped when libpng's error handler jumps back.
struct ReadState {
    std::string_view bytes; // what is left to read
    Bitmap bitmap;
    std::vector<png_bytep> rows;
    char message[256] { 0 };
};

[[noreturn]] void onError(png_structp png, png_const_charp message)
{
    auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
    // The message is copied because the jump abandons the frames below; text beyond 255 characters
    // is cut off.
    std::snprintf(state->message, sizeof state->message, "%s", message);
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, which would print to stderr.
void onWarning(png_structp, png_const_charp) { }

void readBytes(png_structp png, png_bytep into, png_size_t length)
{
    auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
    if (length > state->bytes.size())
        png_error(png, "the file ends early");
    std::memcpy(into, state->bytes.data(), length);
    state->bytes.remove_prefix(length);
}

// Reads the whole image from state->bytes into state->bitmap. Returns false with
// state->message set on failure. Holds no C++ objects of its own across libpng calls (see
// ReadState).
bool readInto(ReadState* state)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, state, onError, onWarning);
    if (!png) {
        std::snprintf(state->message, sizeof state->message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(state->message, sizeof state->message, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }

    png_set_read_fn(png, state, readBytes);
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    png_read_info(png, info);
    if (static_cast<unsigned long long>(png_get_image_width(png, info)) * png_get_image_height(png, info)
        > kMaxPngPixels)
        png_error(png, "image has more pixels than an image may have");

    png_set_expand(png); // palette -> RGB, grey below 8 bits -> 8 bits, tRNS -> alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4)
        png_error(png, "unexpected row layout after conversion");

    state->bitmap.width = width;
    state->bitmap.height = height;
    state->bitmap.rgba.resize(size_t(width) * height * 4);
    state->rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        state->rows[y] = state->bitmap.rgba.data() + size_t(y) * width * 4;
    png_read_image(png, state->rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

std::optional<Bitmap> readPng(std::string_view bytes, std::string* error)
{
    auto fail = [&](const std::string& reason) -> std::optional<Bitmap> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0)
        return fail("not a PNG file");
    ReadState state;
    state.bytes = bytes;
    if (!readInto(&state))
        return fail(state.message);
    return std::move(state.bitmap);
}

} // namespace toolkit
