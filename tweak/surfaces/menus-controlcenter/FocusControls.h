#pragma once
// The Focus module of Control Center and its activity controls: the module's material on the
// module material each time it is about to appear, the controls' backgrounds clipped. The host
// spells its selectors with three s's in "Necesssary". No switch.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[FCCCControlCenterModule viewWillAppear:]: field _backgroundView takes the module material.
void focusModuleViewWillAppear(id self, SEL _cmd, bool animated);
inline SavedImp<void(bool)> origFocusModuleViewWillAppear;

// -[FCUIActivityControl _configureBackgroundViewIfNecesssary]: field _backgroundView clips.
void activityControlConfigureBackground(id self, SEL _cmd);
inline SavedImp<void()> origActivityControlConfigureBackground;

// -[_FCUIAddActivityControl _configureBackgroundMaterialViewIfNecesssary]: field
// _backgroundMaterialView clips.
void addActivityControlConfigureBackground(id self, SEL _cmd);
inline SavedImp<void()> origAddActivityControlConfigureBackground;

} // namespace lumiqa
