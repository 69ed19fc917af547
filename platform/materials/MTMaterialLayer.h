#pragma once
// MTMaterialLayer: the layer of a material view. It draws the backdrop behind it blurred and
// colour-adjusted by the settings of a recipe, found by number or by name.
//
// Messages (besides CALayer's):
// - recipe / setRecipe: long — a numbered recipe of the default recipe bundle; 0 is no
//   recipe (a clear material). Setting a number also sets recipeName to that recipe's name.
// - recipeName / setRecipeName: id — the name of the recipe drawn; setting a name looks it up
//   in the default recipe bundle and leaves recipe at 0. setRecipeName:inBundle: void(id, id)
//   looks it up in the given NSBundle instead (none: the default bundle).
// - weighting / setWeighting: double — how strongly the material applies, 0 to 1 (1 for a
//   layer made on its own); kept as given for the renderer, it changes no setting.
// - settingsInterpolator id — the layer's own MTMaterialSettingsInterpolator.
// - _configureIfNecessaryWithSettingsInterpolator: void(id) — loads the recipe's values into
//   the interpolator's finalSettings' baseMaterialSettings.
//
// Every time a recipe is set (by number or name, even the one already set) the layer sends
// itself _configureIfNecessaryWithSettingsInterpolator: with its interpolator, through a
// message, so a replaced implementation runs there and what it leaves in the settings is
// what the renderer draws (device::materialSettingsOf). The layer's own implementation writes
// nothing when the settings still hold exactly what it wrote from the same recipe last time.
//
// The default recipe bundle of the staged device root has the numbered recipes 1 "platters"
// (notification and widget platters), 2 "dock", 3 "homeScreenBackdrop", 4 "searchField",
// 5 "overlayBackground", 6 "controlCenterModule", 20 "frostedBackground" and 21 "clearGlass",
// and the named recipes "modules", "modulesBackground", "modulesBackgroundSheer",
// "overlayFeatherBlur", "moduleFill.highlight.generatedRecipe", "folderBackground" (the open
// folder's background with high-quality blur) and "folderBackgroundReduced" (without).
//
// An unknown number or name draws a clear material (no blur, no tint) and is logged once.
// The layer owns its interpolator and its recipe name; it lives as its view (or any other
// owner) holds it.
#include "platform/runtime/Send.h"

Class MTMaterialLayerClass();
