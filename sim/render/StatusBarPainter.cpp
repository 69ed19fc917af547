/*
 * Draws a fixed status bar, with the time 9:41, a full battery and four lit signal bars, in one
 * shade of white or black. paintStatusBar works out the shared middle line and shade, then places
 * the trailing glyphs from right to left: paintBattery returns its left edge, and paintSignal ends
 * one gap before it.
 */
#include "sim/render/StatusBarPainter.h"

#include "sim/render/TextPainter.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/Object.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"

#include <cmath>

namespace sim {

namespace {

// The places of the bar's parts, in points, as the device sets them on a notched phone: the time
// centred in the leading ear, the glyphs in the trailing one, on one middle line.
constexpr double kTimeCentre = 54;
constexpr double kTimeWidth = 80;
constexpr double kTrailingMargin = 28;
constexpr double kBatteryWidth = 25, kBatteryHeight = 12, kBatteryRadius = 3.5;
constexpr double kSignalBarWidth = 3, kSignalGap = 1.5, kSignalHeight = 11;
constexpr double kGlyphGap = 7;

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // Starts afresh, so that several rectangles can share one path without a line joining them;
    // paintSignal fills its four bars at once.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void paintTime(cairo_t* cr, double middle, double shade)
{
    AutoreleasePool pool;
    id label = objc_autorelease(
        send<id(CGRect)>(send<id()>(objc_getClass("UILabel"), SEL_("alloc")), SEL_("initWithFrame:"), CGRectZero));
    setText(label, NSStr("9:41"));
    setFont(label, UIFontSystem(17, UIFontWeightSemibold));
    setTextAlignment(label, long { NSTextAlignmentCenter });
    setTextColor(label, colorWithWhite(shade, 1.0));
    // The box runs from 14 to 94, so text centred in it sits on kTimeCentre, 54; its height of 22
    // is split evenly about the middle line.
    paintLabel(cr, label, CGRectMake(kTimeCentre - kTimeWidth / 2, middle - 11, kTimeWidth, 22));
}

// The battery, full, with its cap; answers where it starts.
double paintBattery(cairo_t* cr, double right, double middle, double shade)
{
    // The 2 points make room for the cap: with `right` at 362 the body runs from 335 to 360 and
    // the cap starts at 361.
    const double x = right - kBatteryWidth - 2, y = middle - kBatteryHeight / 2;
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, shade, shade, shade, 0.4);
    // A 1-point line straddles its path, so the half-point inset keeps the stroke within the 25 by
    // 12 body.
    roundedRect(cr, x + 0.5, y + 0.5, kBatteryWidth - 1, kBatteryHeight - 1, kBatteryRadius);
    cairo_stroke(cr);
    roundedRect(cr, x + kBatteryWidth + 1, middle - 2, 1.5, 4, 0.75);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, shade, shade, shade);
    roundedRect(cr, x + 2, y + 2, kBatteryWidth - 4, kBatteryHeight - 4, kBatteryRadius - 1.5);
    cairo_fill(cr);
    return x;
}

// Four bars of rising height, all lit.
void paintSignal(cairo_t* cr, double right, double middle, double shade)
{
    const double bottom = middle + kSignalHeight / 2;
    for (int bar = 0; bar < 4; ++bar) {
        const double height = kSignalHeight * (bar + 1) / 4;
        // Counted back from `right`, with the last gap given back: the first bar starts 16.5
        // points before it, the last 3 points before it, ending exactly there. Heights go 2.75,
        // 5.5, 8.25, 11.
        const double x = right - (4 - bar) * (kSignalBarWidth + kSignalGap) + kSignalGap;
        roundedRect(cr, x, bottom - height, kSignalBarWidth, height, 0.8);
    }
    cairo_set_source_rgb(cr, shade, shade, shade);
    cairo_fill(cr);
}

} // namespace

void paintStatusBar(cairo_t* cr, double width, double height, StatusBarContent content)
{
    const double middle = height / 2 + 2;
    const double shade = content == StatusBarContent::Light ? 1 : 0;
    cairo_save(cr);
    paintTime(cr, middle, shade);
    const double battery = paintBattery(cr, width - kTrailingMargin, middle, shade);
    paintSignal(cr, battery - kGlyphGap, middle, shade);
    cairo_restore(cr);
}

} // namespace sim
