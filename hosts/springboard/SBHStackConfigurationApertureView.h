#pragma once
// SBHStackConfigurationApertureView: the rounded window of the stack-configuration screen in
// which the stack's widgets are listed. A UIView subclass with two backgrounds, both held
// strongly and sized to its bounds: a filter view that dims what lies behind
// (`_backgroundFilterView`, with a blur filter on its layer) and a material over it
// (`_backgroundMaterialView`).
//
// Its own behaviour: layoutSubviews sizes both backgrounds, shows the filter view and gives the
// material the host's own look (recipe 1, following the appearance, weighting 1, the
// "stackConfigurationAperture" group) again on every pass.
#include "platform/runtime/Send.h"

Class SBHStackConfigurationApertureViewClass();
