#pragma once
// NCToggleControl: a pill-shaped control of the notification list's section header ("Clear",
// "Show Less"). A UIControl subclass holding its background material
// (`_backgroundMaterialView`, recipe 2), its glyph (`_glyphView`, a UIImageView) and its title
// (`_titleLabel`, a UILabel) strongly.
//
// Messages (beyond UIControl's): _backgroundMaterialView, _glyphView, _titleLabel (the views
// above). Its own behaviour: didMoveToWindow gives the material the host's look (recipe 2,
// following the appearance, weighting 1, the "notificationToggles" group, no clipping);
// layoutSubviews places the material, glyph and title and draws the glyph and the title
// through a vibrancy filter on their layers.
#include "platform/runtime/Send.h"

Class NCToggleControlClass();

// Gives a new toggle its glyph (a symbol name) and title.
void NCToggleControlSetContent(id toggle, const char* symbolName, const char* title);
