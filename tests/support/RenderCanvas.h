#pragma once
// The renderer tests' fixture: small layer trees made through messages, as the host makes
// them, drawn onto a canvas of a few hundred pixels, and pixels read back as 0..255 channels
// (premultiplied, as stored). Each test runs inside an autorelease pool.
#include "sim/render/CairoImage.h"
#include "sim/render/LayerRenderer.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Runtime.h"
#include "platform/toolkit/CALayer.h"
#include "platform/toolkit/CGColor.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

#include <gtest/gtest.h>

#include <ostream>

struct Channels {
    int red { 0 };
    int green { 0 };
    int blue { 0 };
    int alpha { 0 };
    bool operator==(const Channels&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Channels& c)
{
    return out << "(" << c.red << ", " << c.green << ", " << c.blue << ", alpha " << c.alpha << ")";
}

class RenderCanvas : public ::testing::Test {
protected:
    static id cgColour(double red, double green, double blue, double alpha = 1)
    {
        return objc_autorelease(CGColorCreateRGBA(red, green, blue, alpha));
    }

    // A new plain layer (+0) at `frame`, filled with `background` when given.
    static id makeLayer(CGRect frame, id background = nullptr)
    {
        id layer = send<id()>(CALayerClass(), SEL_("layer"));
        setFrame(layer, frame);
        if (background)
            setBackgroundColor(layer, background);
        return layer;
    }

    // Draws `layer`'s tree onto a fresh transparent canvas of width x height points.
    static sim::CairoImage draw(id layer, int width, int height, double scale = 1)
    {
        sim::CairoImage canvas(static_cast<int>(width * scale), static_cast<int>(height * scale));
        sim::LayerRenderer(canvas, scale).draw(layer);
        return canvas;
    }

    static Channels pixelAt(const sim::CairoImage& image, int x, int y)
    {
        const uint32_t p = image.pixels().at(x, y);
        return Channels { static_cast<int>(sim::redOf(p)), static_cast<int>(sim::greenOf(p)),
            static_cast<int>(sim::blueOf(p)), static_cast<int>(sim::alphaOf(p)) };
    }

private:
    AutoreleasePool m_pool;
};
