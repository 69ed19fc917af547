#pragma once
// ScreenRenderer turns windows into screen images: the screen's size in points times its scale
// in pixels, sRGB, with the window's layer tree drawn at the window's frame over black or, for
// the home screen, over the wallpaper, as the device shows them.
//
// A renderer owns the wallpaper it made (once, on first use) and nothing else; windows are read
// with messages at each render.
#include "sim/render/CairoImage.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

#include <optional>
#include <vector>

namespace sim {

enum class Backdrop {
    Black,
    Wallpaper,
};

class ScreenRenderer {
public:
    // A screen of `size` points at `scale` pixels per point (a scale that is not a positive
    // number counts as 1).
    ScreenRenderer(CGSize size, double scale, Backdrop backdrop);
    // The main screen's size and scale, read from UIScreen.
    static ScreenRenderer forMainScreen(Backdrop backdrop);

    CairoImage render(id window);
    // The windows drawn over one another in the order given (back to front), as the screen
    // shows them.
    CairoImage render(const std::vector<id>& windows);

    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    double scale() const { return m_scale; }

private:
    double m_scale { 1 };
    int m_pixelWidth { 1 };
    int m_pixelHeight { 1 };
    Backdrop m_backdrop { Backdrop::Black };
    std::optional<CairoImage> m_wallpaper;
};

} // namespace sim
