#pragma once
// Building blocks that the hosts' own classes share: making their views, material views and
// colours, and reaching their instance variables by name.
//
// Everything made here is new and autoreleased (+0), as the toolkit's class constructors
// answer: whoever keeps it (a superview, an object ivar) takes its own reference.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/ViewMessages.h"

namespace host {

// A new instance of the view class `cls`, made with initWithFrame:.
id makeView(Class cls, CGRect frame);
// A material view of the numbered host recipe, at `weighting`, with `frame`.
id makeMaterialView(long recipe, double weighting, CGRect frame);
// A material view of the named recipe of the default recipe bundle, at `weighting`.
id makeNamedMaterialView(const char* recipeName, double weighting, CGRect frame);

id colour(double red, double green, double blue, double alpha);
id white(double alpha);

// For a bundle's executable as it loads: registers a class through `registerClass` unless the
// process already has one named `name` (a host with classes of its own), in which case it logs
// that `owner` kept the one there.
void registerUnlessPresent(const char* owner, const char* name, Class (*registerClass)());

// The object in `object`'s ivar `name` (a plain read), and a strong store into it.
id ivar(id object, const char* name);
void setIvar(id object, const char* name, id value);

// `rect` inset by `insets` on each side.
CGRect insetRect(CGRect rect, UIEdgeInsets insets);

// The material values a host view sets on its own material: recipe, whether it follows the
// appearance, in-place filtering, weighting and the shared group it draws with.
struct MaterialLook {
    long recipe { 0 };
    bool recipeDynamic { true };
    bool inPlaceFilteringEnabled { false };
    double weighting { 1.0 };
    const char* groupName { nullptr };
    const char* groupNameBase { nullptr };
};
void applyMaterialLook(id materialView, const MaterialLook& look);
// What the hosts do to their materials at each layout or move: the look again, and drawing
// past the bounds (a host never clips its own material).
void restyleMaterial(id materialView, const MaterialLook& look);
// Sizes the material to `frame`, rounds its layer by `cornerRadius` and restyles it.
void layoutMaterial(id materialView, CGRect frame, double cornerRadius, const MaterialLook& look);

// A material view of `look`'s recipe and weighting over `view`'s bounds, kept in its object
// ivar `ivarName` and added as its topmost subview; answered for the caller's further styling.
id addMaterialView(id view, const char* ivarName, const MaterialLook& look);

} // namespace host
