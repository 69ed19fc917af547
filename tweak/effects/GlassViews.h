#pragma once
// The glass views the tweak makes for a host object: made once, kept in the host's added
// property, found there at every later call.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Object.h"

namespace lumiqa {

// The host's `overlayGlassView`; made at the first call as a plain, transparent view with
// `frameIfMade` and stored there. The host owns it from then on.
id overlayGlassView(id host, CGRect frameIfMade);

// The host's `materialView`; made at the first call as a glass material view and stored
// there. None while the process has no material view class.
id glassMaterialView(id host);

// A new glass material view, autoreleased: recipe 21 in configuration 1 at weighting 0.5.
// None while the process has no material view class.
id makeGlassMaterialView();

// A new material view of the host recipe named `recipeName` from the recipe bundle, autoreleased:
// options 0, initial weighting 0.5, no scale adjustment. None while the process has no
// material view class.
id makeNamedMaterialView(const char* recipeName);

// Adds `view` as the topmost subview of `host` unless it is already `host` or inside it at any
// depth; so it goes on once, and again after someone took it out.
void addOnTopOnce(id view, id host);

} // namespace lumiqa
