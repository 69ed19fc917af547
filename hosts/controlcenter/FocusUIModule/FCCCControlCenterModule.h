#pragma once
// FCCCControlCenterModule: the Focus module of Control Center, a view controller. Its view is a
// rounded tile over a material (`_backgroundView`, held strongly, beneath everything else)
// listing the Focus activities (FCUIActivityControl) and the control that adds one
// (_FCUIAddActivityControl).
//
// Its own behaviour: loadView makes the tile; viewWillAppear: gives the material the host's
// look (recipe 6, weighting 1, the "modules" group) each time the view is about to appear;
// viewDidLayoutSubviews sizes the material to the view.
#include "platform/runtime/Send.h"

Class FCCCControlCenterModuleClass();
