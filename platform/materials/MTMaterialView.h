#pragma once
// MTMaterialView: a view that draws the backdrop behind it as a material (blurred and
// colour-adjusted by a recipe). Its layer is an MTMaterialLayer, which keeps the recipe and
// the weighting; the view passes those on and keeps the rest.
//
// Messages (besides UIView's):
// - class: layerClass (MTMaterialLayer);
//   materialViewWithRecipe:configuration:initialWeighting: id(long, long, double) — a view of a
//   numbered recipe (20 and 21 among them);
//   materialViewWithRecipeNamed:inBundle:options:initialWeighting:scaleAdjustment:
//   id(id, id, unsigned long, double, id) — a view of a named recipe of the NSBundle given (none:
//   the default recipe bundle, /System/Library/PrivateFrameworks/SpringBoardFoundation.framework).
//   Both answer a new autoreleased view with a zero frame. The configuration, the options and
//   the scale adjustment (a block or none) are accepted and change nothing here.
// - recipe / setRecipe: long, recipeName id, weighting / setWeighting: double — the layer's.
// - recipeDynamic / setRecipeDynamic: bool (yes for a new view: the recipe follows the
//   appearance), isInPlaceFilteringEnabled / setInPlaceFilteringEnabled: bool (no for a new
//   view; inPlaceFilteringEnabled answers the same).
// - groupName / setGroupName:, groupNameBase / setGroupNameBase: id — the shared material
//   group the view draws with; a copy of the text is kept, and none (a cleared name) detaches
//   the view from every shared group.
//
// The view owns its layer (as every view does) and the group names it was given.
#include "platform/runtime/Send.h"

Class MTMaterialViewClass();
