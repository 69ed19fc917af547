#pragma once
// Control Center over the home screen: on its "modulesBackground" backdrop the connectivity
// module with four round buttons, the brightness and volume sliders (the volume slider then
// dragged down by a finger), the media module with its scrubber and buttons, the legacy media
// tile, and below them the Focus module and the Home tiles from their bundles (each left out
// when its bundle is missing).
#include "platform/runtime/Object.h"

id buildControlCenter();
