#pragma once
// What the media controls' views share: a material they keep in `_materialView` and restyle
// at every layout, and a rounded background in `_backgroundView` with a pressed-state glow
// that reaches past its rounding unless something clips it.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Object.h"
#include "platform/toolkit/UIView.h"

#include "hosts/common/ViewMethods.h"

namespace host {

// Makes the material (the media look) and keeps it beneath the view's other subviews.
void addMediaMaterial(id view);
// Sizes the material to the bounds and gives it the media look again.
void layoutMediaMaterial(id view, id material);

// Makes the rounded background with its glow and an empty glyph above it.
void addGlowingBackground(id view);
void setGlyph(id view, const char* symbolName);
// Sizes the background to the bounds (radius half the height), the glow past it, the glyph in
// the middle.
void layoutGlowingBackground(id view);

// A media slider's parts: the material, and over it a white bar (`_barView`) showing the value
// in `_value` (0 to 1; 0 at first). Laid out, the bar is centred on the view's height and as
// wide as the value.
void addSliderParts(id view);
void layoutSliderParts(id view, id material);
// A new view of `cls` at `frame` whose bar shows `value`.
id makeValueSlider(Class cls, CGRect frame, double value);

// The table of a media button class named `name`: a UIView with the glowing background, made
// and laid out after its superclass's. `ClassOf` gives the class being defined.
template<Class (*ClassOf)()>
ClassTable glowingButtonTable(const char* name);
// A new button of `cls` at `frame` showing `symbolName`.
id makeGlowingButton(Class cls, CGRect frame, const char* symbolName);

// The ivar names these keep.
inline constexpr const char* kMaterialIvar = "_materialView";
inline constexpr const char* kBackgroundIvar = "_backgroundView";
inline constexpr const char* kGlowIvar = "_glowView";
inline constexpr const char* kGlyphIvar = "_glyphView";

template<Class (*ClassOf)()>
ClassTable glowingButtonTable(const char* name)
{
    return {
        .name = name,
        .superclass = UIViewClass(),
        .ivars = { objectIvar(kBackgroundIvar), objectIvar(kGlowIvar), objectIvar(kGlyphIvar) },
        .methods = {
            { "initWithFrame:", initWithFrameThen<ClassOf, addGlowingBackground> },
            { "layoutSubviews", layoutSubviewsThen<ClassOf, layoutGlowingBackground> },
        },
    };
}

} // namespace host
