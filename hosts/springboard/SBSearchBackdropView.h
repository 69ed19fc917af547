#pragma once
// SBSearchBackdropView: the backdrop the home screen blurs itself behind while search is
// shown. A UIView subclass holding a full-size material (`_materialView`, recipe 3) strongly.
//
// Its own behaviour: didMoveToWindow gives the material the host's look for a presented
// search (recipe 3, following the appearance, weighting 1, the "searchBackdrop" group, no
// clipping); layoutSubviews sizes it.
#include "platform/runtime/Send.h"

Class SBSearchBackdropViewClass();
