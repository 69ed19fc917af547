#pragma once
// UIImageSymbolConfiguration: how large and how heavy a system symbol is drawn. An immutable
// value object made by its class constructors (+0, autoreleased).
//
// Messages: class configurationWithPointSize: id(double), configurationWithPointSize:weight:
// id(double, long), configurationWithPointSize:weight:scale: id(double, long, long),
// configurationWithWeight: id(long), configurationWithScale: id(long); instance pointSize
// double, weight long, scale long, copy. Values are kept as given; what "unspecified" means is
// decided when a symbol is drawn (UIImage).
#include "platform/runtime/Send.h"

// Symbol weights; 0 leaves the weight to the default (regular).
enum : long {
    UIImageSymbolWeightUnspecified = 0,
    UIImageSymbolWeightUltraLight = 1,
    UIImageSymbolWeightThin = 2,
    UIImageSymbolWeightLight = 3,
    UIImageSymbolWeightRegular = 4,
    UIImageSymbolWeightMedium = 5,
    UIImageSymbolWeightSemibold = 6,
    UIImageSymbolWeightBold = 7,
    UIImageSymbolWeightHeavy = 8,
    UIImageSymbolWeightBlack = 9,
};

// Symbol scales, relative to the point size; default and unspecified mean medium.
enum : long {
    UIImageSymbolScaleDefault = -1,
    UIImageSymbolScaleUnspecified = 0,
    UIImageSymbolScaleSmall = 1,
    UIImageSymbolScaleMedium = 2,
    UIImageSymbolScaleLarge = 3,
};

Class UIImageSymbolConfigurationClass();

// The three values of a configuration; zeros and UIImageSymbolScaleDefault for anything that
// is not one (no configuration draws the default symbol).
struct UISymbolConfigurationValues {
    double pointSize { 0 };
    long weight { UIImageSymbolWeightUnspecified };
    long scale { UIImageSymbolScaleDefault };
};
UISymbolConfigurationValues UISymbolConfigurationValuesOf(id configuration);
