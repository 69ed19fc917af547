#pragma once
// CairoImage: an owned Cairo image surface of renderer pixels (ARGB32, premultiplied), the
// canvas of one screen and the scratch images of materials, or of alpha alone (A8), the masks
// of shadows. It owns one reference
// to its surface and is moved, not copied. CairoContext owns one cairo_t.
#include "sim/render/PixelView.h"

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace sim {

class PngEncoder;

class CairoImage {
public:
    CairoImage() = default;
    // A transparent width x height image (at least 1 x 1).
    CairoImage(int width, int height);
    // A width x height image (at least 1 x 1) whose pixels are not cleared first, for one the
    // caller overwrites whole before reading it.
    static CairoImage uncleared(int width, int height);
    // A transparent width x height alpha mask (at least 1 x 1).
    static CairoImage alphaMask(int width, int height);
    CairoImage(CairoImage&& other) noexcept;
    CairoImage& operator=(CairoImage&& other) noexcept;
    CairoImage(const CairoImage&) = delete;
    CairoImage& operator=(const CairoImage&) = delete;
    ~CairoImage();

    cairo_surface_t* surface() const { return m_surface; }
    int width() const;
    int height() const;

    // The pixels, after Cairo has finished drawing into them. Call markDirty() after changing
    // them, before Cairo draws with the surface again.
    PixelView pixels() const;
    // The same for an alpha mask (empty for a colour image, as pixels() is for a mask).
    AlphaView alphas() const;
    void markDirty() const;

    // Writes the image as a PNG file (straight alpha); throws std::runtime_error naming the
    // file when it cannot be written. A caller writing many keeps one encoder for them all.
    void writePng(const std::filesystem::path& file) const;
    void writePng(const std::filesystem::path& file, PngEncoder& encoder) const;

private:
    explicit CairoImage(cairo_surface_t* surface);
    CairoImage(int width, int height, cairo_format_t format);
    bool hasFormat(cairo_format_t format) const;

    cairo_surface_t* m_surface { nullptr };
};

struct CairoContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
// A drawing context, destroyed with its owner.
using CairoContext = std::unique_ptr<cairo_t, CairoContextDeleter>;

inline CairoContext makeContext(cairo_surface_t* surface) { return CairoContext(cairo_create(surface)); }

} // namespace sim
