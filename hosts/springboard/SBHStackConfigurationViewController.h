#pragma once
// SBHStackConfigurationViewController: the screen on which the user edits a widget stack. A
// UIViewController subclass whose view has a full-screen background material
// (`_backgroundMaterialView`, held strongly) behind an aperture in which the stack's widgets
// are listed (`_apertureView`, an SBHStackConfigurationApertureView).
//
// Its own behaviour: viewDidLoad sends itself _setupBackgroundInContainer: with its view and
// adds the aperture; _setupBackgroundInContainer: void(id) makes the background material on
// its first call and on every call gives it the host's own look (recipe 5, following the
// appearance, weighting 1, the "stackConfiguration" material group) and puts it beneath every
// other view of the container, sized to it.
#include "platform/runtime/Send.h"

Class SBHStackConfigurationViewControllerClass();
