#pragma once
// The three hook groups. The load-time initialiser installs at most one of them, chosen by the
// host process; nothing is ever uninstalled. Installing a group twice in one process is not
// supported: the second install would save the first replacement as the host implementation.
//
// The host methods replaced here have these C++ shapes, which the host classes must implement
// exactly (a different shape stops the process when the hook is installed):
//
//   void(id, SEL)       didMoveToWindow, layoutSubviews, layoutSublayers, updateVisualStyling,
//                       _updateBackgroundView, _layoutBackgroundView, _layoutTitleLabel,
//                       _configureBackgroundViewIfNecessary, _configureModuleMaterialViewIfNecessary,
//                       _configureBackgroundViewIfNecesssary, _configureBackgroundMaterialViewIfNecesssary,
//                       _createOffCCMaterialViewIfNecessary
//   void(id, SEL, id)   _configureIfNecessaryWithSettingsInterpolator:, _setupBackgroundInContainer:,
//                       setBackgroundColor:, setBackgroundMaterialGroupName:
//   void(id, SEL, bool) setHidden:, setSelected:, viewWillAppear:
//   void(id, SEL, CGAffineTransform)  configureStackDimmingForTransform:
//   bool(id, SEL)       hidden
//   id(id, SEL)         init, backgroundColor, backgroundView
//   id(id, SEL, bool)   currentEffectMaterialRecipeNameForHighQualityBlur:
//   id(id, SEL, CGRect) initWithFrame:
//
// The added properties' accessors are id(id, SEL) and void(id, SEL, id).

// SpringBoard and the Home control service.
void installSpringBoardGroup();
// The Settings app.
void installSettingsAppGroup();
// Spotlight.
void installSpotlightGroup();
