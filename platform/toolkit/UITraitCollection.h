#pragma once
// UITraitCollection: the traits of the interface a view is shown in. The simulator has one
// device, so the traits are the main screen's (UIScreen.h): the user-interface idiom of the
// device profile.
//
// Messages: userInterfaceIdiom long (UIUserInterfaceIdiom); currentTraitCollection (class,
// the main screen's); traitCollectionWithUserInterfaceIdiom: (class) id(long); isEqual:
// (same idiom). UIScreen, UIView and UIViewController answer traitCollection.
#include "platform/runtime/Send.h"

Class UITraitCollectionClass();

enum UIUserInterfaceIdiom : long {
    UIUserInterfaceIdiomUnspecified = -1,
    UIUserInterfaceIdiomPhone = 0,
    UIUserInterfaceIdiomPad = 1,
    UIUserInterfaceIdiomTV = 2,
    UIUserInterfaceIdiomCarPlay = 3,
    UIUserInterfaceIdiomMac = 5,
};
