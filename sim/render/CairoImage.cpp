#include "sim/render/CairoImage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace sim {

CairoImage::CairoImage(int width, int height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1)))
{
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
        const std::string reason = cairo_status_to_string(cairo_surface_status(m_surface));
        cairo_surface_destroy(m_surface);
        m_surface = nullptr;
        throw std::runtime_error(
            "cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " image: " + reason);
    }
}

CairoImage::CairoImage(CairoImage&& other) noexcept
    : m_surface(std::exchange(other.m_surface, nullptr))
{
}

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

PixelView CairoImage::pixels() const
{
    if (!m_surface)
        return {};
    cairo_surface_flush(m_surface);
    return PixelView { reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(m_surface)), width(), height(),
        cairo_image_surface_get_stride(m_surface) / 4 };
}

void CairoImage::markDirty() const
{
    if (m_surface)
        cairo_surface_mark_dirty(m_surface);
}

void CairoImage::writePng(const std::filesystem::path& file) const
{
    // Written beside the file and renamed over it, so a failed write leaves no half image.
    std::filesystem::path partial = file;
    partial += ".partial";
    const cairo_status_t status
        = m_surface ? cairo_surface_write_to_png(m_surface, partial.c_str()) : CAIRO_STATUS_NULL_POINTER;
    std::error_code error;
    if (status != CAIRO_STATUS_SUCCESS) {
        std::filesystem::remove(partial, error);
        throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
    }
    std::filesystem::rename(partial, file, error);
    if (error) {
        const std::string reason = error.message();
        std::filesystem::remove(partial, error);
        throw std::runtime_error("cannot write " + file.string() + ": " + reason);
    }
}

} // namespace sim
