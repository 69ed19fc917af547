#include "sim/gallery/PngFile.h"

#include <stdexcept>

namespace sim {

CairoImage readPngFile(const std::filesystem::path& file)
{
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(file.c_str());
    const cairo_status_t status = cairo_surface_status(loaded);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(loaded);
        throw std::runtime_error("cannot read " + file.string() + ": " + cairo_status_to_string(status));
    }
    // Drawn onto an ARGB32 image of our own, so that an RGB24 or grey file reads as the same
    // pixels as one with alpha.
    CairoImage image(cairo_image_surface_get_width(loaded), cairo_image_surface_get_height(loaded));
    {
        CairoContext cr = makeContext(image.surface());
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr.get(), loaded, 0, 0);
        cairo_paint(cr.get());
    }
    cairo_surface_destroy(loaded);
    return image;
}

} // namespace sim
