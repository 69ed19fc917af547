/*
 * Makes, moves and releases Cairo image surfaces, opens their pixel memory to code that works on
 * it directly, and saves colour images as PNG files. An object holds one surface reference or
 * null; null is the state after default construction or a move, and then sizes are 0 and the views
 * are empty. Direct edits go between pixels() or alphas(), which flush Cairo's drawing, and
 * markDirty(), which tells Cairo that the memory changed.
 */
#include "sim/render/CairoImage.h"

#include "sim/render/PngEncoder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace sim {

CairoImage::CairoImage(int width, int height)
    : CairoImage(width, height, CAIRO_FORMAT_ARGB32)
{
}

CairoImage CairoImage::alphaMask(int width, int height) { return CairoImage(width, height, CAIRO_FORMAT_A8); }

// Cairo reports failure through an error surface rather than a null pointer, so the status has to
// be checked. The destructor does not run when this constructor throws, which is why the surface
// is released here first.
CairoImage::CairoImage(int width, int height, cairo_format_t format)
    : m_surface(cairo_image_surface_create(format, std::max(width, 1), std::max(height, 1)))
{
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
        const std::string reason = cairo_status_to_string(cairo_surface_status(m_surface));
        cairo_surface_destroy(m_surface);
        m_surface = nullptr;
        throw std::runtime_error(
            "cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " image: " + reason);
    }
}

CairoImage::CairoImage(cairo_surface_t* surface)
    : m_surface(surface)
{
}

// Allocates the pixels itself, because surfaces that Cairo allocates start out cleared. The
// contents are indeterminate until the caller has written them.
CairoImage CairoImage::uncleared(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Cairo answers -1 for a width it cannot handle, and the check below treats that like a failed
    // allocation. For 100 x 50 the stride is 400 bytes and the block 20000; the product is taken
    // in size_t so that it cannot overflow int.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    void* pixels = stride > 0 ? std::malloc(static_cast<size_t>(stride) * static_cast<size_t>(height)) : nullptr;
    if (!pixels)
        throw std::runtime_error(
            "cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " image: out of memory");
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, stride);
    // The surface frees its pixels when it goes, however many references it had.
    static cairo_user_data_key_t ownedPixels;
    // Ownership of the block passes to the surface only once the user data is attached. Until then
    // destroying the surface does not free it, so the failure path does both.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS
        || cairo_surface_set_user_data(surface, &ownedPixels, pixels, std::free) != CAIRO_STATUS_SUCCESS) {
        const std::string reason = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        std::free(pixels);
        throw std::runtime_error(
            "cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " image: " + reason);
    }
    return CairoImage(surface);
}

CairoImage::CairoImage(CairoImage&& other) noexcept
    : m_surface(std::exchange(other.m_surface, nullptr))
{
}

// The old surface is released before the other's is taken over. Without the self check, moving an
// image onto itself would destroy its own surface.
CairoImage& CairoImage::operator=(CairoImage&& other) noexcept
{
    if (this != &other) {
        if (m_surface)
            cairo_surface_destroy(m_surface);
        m_surface = std::exchange(other.m_surface, nullptr);
    }
    return *this;
}

CairoImage::~CairoImage()
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

int CairoImage::width() const { return m_surface ? cairo_image_surface_get_width(m_surface) : 0; }
int CairoImage::height() const { return m_surface ? cairo_image_surface_get_height(m_surface) : 0; }

bool CairoImage::hasFormat(cairo_format_t format) const
{
    return m_surface && cairo_image_surface_get_format(m_surface) == format;
}

PixelView CairoImage::pixels() const
{
    if (!hasFormat(CAIRO_FORMAT_ARGB32))
        return {};
    cairo_surface_flush(m_surface);
    // Cairo gives the stride in bytes while the view counts 32-bit pixels, so 400 bytes become
    // 100.
    return PixelView { reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(m_surface)), width(), height(),
        cairo_image_surface_get_stride(m_surface) / 4 };
}

AlphaView CairoImage::alphas() const
{
    if (!hasFormat(CAIRO_FORMAT_A8))
        return {};
    cairo_surface_flush(m_surface);
    // A mask has one byte per pixel, so the stride needs no division. It can exceed the width, as
    // rows are padded to whole 32-bit words: a width of 5 has a stride of 8.
    return AlphaView { cairo_image_surface_get_data(m_surface), width(), height(),
        cairo_image_surface_get_stride(m_surface) };
}

void CairoImage::markDirty() const
{
    if (m_surface)
        cairo_surface_mark_dirty(m_surface);
}

void CairoImage::writePng(const std::filesystem::path& file) const
{
    PngEncoder encoder;
    writePng(file, encoder);
}

void CairoImage::writePng(const std::filesystem::path& file, PngEncoder& encoder) const
{
    // Written beside the file and renamed over it, so a failed write leaves no half image. The
    // partial file is made afresh and never through a link: one planted at its name would
    // otherwise have the image written over whatever file it points to.
    std::filesystem::path partial = file;
    partial += ".partial";
    // Removes the partial file before throwing, so it is for use only once that name is this
    // call's to delete. The removal's own error is dropped in favour of the reason passed in.
    auto fail = [&](const std::string& reason) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw std::runtime_error("cannot write " + file.string() + ": " + reason);
    };
    if (!hasFormat(CAIRO_FORMAT_ARGB32))
        throw std::runtime_error("cannot write " + file.string() + ": not a colour image");
    // Encoding comes before any file is touched, so an exception here leaves the disk as it was.
    const std::string_view png = encoder.encode(pixels());
    if (::unlink(partial.c_str()) != 0 && errno != ENOENT)
        fail(std::strerror(errno));
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Throws directly instead of through fail, since whatever now has the partial name was not
    // made by this call.
    if (fd < 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(errno));
    // A write may take fewer bytes than offered, so the loop drops what was written and offers the
    // rest. An interrupted call is simply repeated.
    for (std::string_view left = png; !left.empty();) {
        const ssize_t written = ::write(fd, left.data(), left.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // Saved before the close, which may overwrite errno. A write of zero bytes sets no
            // errno and is reported as EIO.
            const int reason = written < 0 ? errno : EIO;
            ::close(fd);
            fail(std::strerror(reason));
        }
        left.remove_prefix(static_cast<size_t>(written));
    }
    // Some file systems report a failed write only on close, so this is checked before the rename
    // replaces the old file.
    if (::close(fd) != 0)
        fail(std::strerror(errno));
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error)
        fail(error.message());
}

} // namespace sim
