#pragma once
// SBHomeScreenMaterialView: the backdrop the home screen draws behind its own controls (the
// page dots, the search pill, the App Library's header). A UIView subclass that stacks four
// views, each held strongly and sized to its bounds, back to front:
//   `_backgroundView`  a material of recipe 3 ("homeScreenBackdrop"), answered by backgroundView;
//   `_whiteTintView`   a faint white wash;
//   `_xColorBurnView`  a grey layer burnt into what lies below (compositing filter
//                      "colorBurnBlendMode");
//   `_xPlusDView`      an image view with SpringBoard's grain (a template image of faint
//                      speckles), added to what lies below (compositing filter "plusD", a
//                      "vibrantColorMatrix" filter), tinted grey.
//
// Its own behaviour: initWithFrame: builds the stack with its look (background and wash shown,
// both blend filters, grey tints, full opacity); layoutSubviews sizes the four views and sets
// the whole look again on every pass.
#include "platform/runtime/Send.h"

Class SBHomeScreenMaterialViewClass();
