#pragma once
// CCUIContentModuleContentContainerView: the tile a Control Center module draws in. A UIView
// subclass with rounded corners that it does not clip, over a material of the "modules" recipe
// (`_moduleMaterialView`, held strongly, beneath the module's content).
//
// Its own behaviour: _configureModuleMaterialViewIfNecessary makes the material at its first
// call and gives it the host's look (the "modules" recipe, weighting 1, the "modules" group)
// on every call; layoutSubviews and didMoveToWindow (into a window) send it, and layout sizes
// the material to the bounds.
#include "platform/runtime/Send.h"

Class CCUIContentModuleContentContainerViewClass();
