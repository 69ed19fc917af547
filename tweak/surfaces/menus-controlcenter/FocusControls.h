#pragma once
// The Focus module of Control Center and its activity controls. Not restyled yet: their rows
// pass through to the host.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

inline SavedImp<void(bool)> origFocusModuleViewWillAppear; // -[FCCCControlCenterModule viewWillAppear:]
// -[FCUIActivityControl _configureBackgroundViewIfNecesssary]
inline SavedImp<void()> origActivityControlConfigureBackground;
// -[_FCUIAddActivityControl _configureBackgroundMaterialViewIfNecesssary]
inline SavedImp<void()> origAddActivityControlConfigureBackground;

} // namespace lumiqa
