#pragma once
// PLPlatterView: the rounded platter every notification and widget of the cover sheet lies on.
// A UIView subclass holding its background material (`_backgroundView`, recipe 1) strongly,
// behind whatever content is added to it.
//
// Messages (beyond UIView's): backgroundView (the material). Its own behaviour:
// didMoveToWindow gives the material the host's platter look (recipe 1, following the
// appearance, weighting 1, the "platters" group, no clipping); layoutSubviews sizes it to the
// platter, with continuous corners of 20 points.
#include "platform/runtime/Send.h"

Class PLPlatterViewClass();
