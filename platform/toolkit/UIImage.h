#pragma once
// UIImage: an immutable picture, from a PNG file or drawn from the device's symbol catalogue.
// Pixels are kept as RGBA8 with straight (not premultiplied) alpha, rows top to bottom; images
// derived from one another (another rendering mode, a tint) are new objects, and those that
// keep the pixels share them.
//
// Made by the class constructors (+0, autoreleased) or alloc + initWithContentsOfFile: (+1).
// An image owns its pixels, its tint colour and its configuration.
//
// Messages:
//   class imageWithContentsOfFile: id(id devicePath) — none for a missing or unreadable file
//         (an unreadable one is logged); a name ending "@2x"/"@3x" gives scale 2/3, else 1;
//         imageNamed: id(id) — a PNG resource of the main bundle ("name", "name@3x", "name@2x");
//         systemImageNamed: id(id), systemImageNamed:withConfiguration: id(id, id) — none for
//         a name the symbol catalogue does not list;
//   instance initWithContentsOfFile: id(id), size CGSize (points), scale double,
//         renderingMode long, imageWithRenderingMode: id(long), imageWithTintColor: id(id),
//         isSymbolImage bool, symbolConfiguration id, description, copy.
//
// Rendering modes: a template image is drawn as a mask filled with the tint colour of the view
// that shows it; an automatic one is drawn as a template when it is a symbol, as its pixels
// otherwise. imageWithTintColor: gives an image whose pixels are the colour (alpha multiplied
// by the mask) in mode AlwaysOriginal, so a view's tint no longer changes it.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

#include <cstdint>
#include <string_view>

enum : long {
    UIImageRenderingModeAutomatic = 0,
    UIImageRenderingModeAlwaysOriginal = 1,
    UIImageRenderingModeAlwaysTemplate = 2,
};

Class UIImageClass();

bool isUIImage(id object);

// The pixels of an image, valid while the image lives: width x height pixels, 4 bytes each in
// the order red, green, blue, alpha, straight alpha, rows top to bottom with no padding.
struct UIImagePixels {
    long width { 0 };
    long height { 0 };
    const uint8_t* rgba { nullptr };
};
// False (pixels untouched) for anything that is not an image.
bool UIImageGetPixels(id image, UIImagePixels* pixels);

// Whether the image is drawn as a mask in its view's tint colour: rendering mode template, or
// automatic for a symbol. Reads renderingMode and isSymbolImage through send.
bool UIImageDrawsAsTemplate(id image);

// What an image was made from, for the tree dump: the symbol name or the device path of the
// file (empty when it has none), and the colour given to imageWithTintColor: (or none).
std::string_view UIImageSymbolName(id image);
std::string_view UIImageFilePath(id image);
id UIImageTintColor(id image);
