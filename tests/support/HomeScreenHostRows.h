/*
 * Holds a fixed table of class and selector pairs that a test can compare with the hooks found
 * installed. Being a set, it ignores the order in which rows are written or hooks are installed,
 * and a row listed twice counts once. Both strings must match exactly, including a leading
 * underscore and each colon of the selector.
 */
#pragma once
// Every method row of the home-screen hook group whose class the home-screen host has: what a
// boot with "enabled" on must have installed.
#include <set>
#include <string>
#include <utility>

// Iteration follows byte order, by class and then by selector, not the order written here:
// "_configureIfNecessaryWithSettingsInterpolator:" comes before "layoutSublayers" because an
// underscore sorts before lowercase letters. A class with several hooked methods needs a row for
// each, as a pair matches only as a whole; "hidden" and "setHidden:" are separate rows. Being
// inline, the set is one object shared by the sources that include it.
inline const std::set<std::pair<std::string, std::string>> kHomeScreenHostRows = {
    { "MTMaterialLayer", "_configureIfNecessaryWithSettingsInterpolator:" },
    { "MTMaterialLayer", "layoutSublayers" },
    { "SBIconImageView", "didMoveToWindow" },
    { "SBHWidgetContainerView", "didMoveToWindow" },
    { "SBHWidgetContainerView", "layoutSubviews" },
    { "SBHStackConfigurationViewController", "_setupBackgroundInContainer:" },
    { "SBHStackConfigurationApertureView", "layoutSubviews" },
    { "SBHomeScreenMaterialView", "didMoveToWindow" },
    { "SBHomeScreenMaterialView", "layoutSubviews" },
    { "SBDockView", "didMoveToWindow" },
    { "SBDockView", "layoutSubviews" },
    { "SBFolderControllerBackgroundView", "currentEffectMaterialRecipeNameForHighQualityBlur:" },
    { "SBHLibraryCategoryPodBackgroundView", "layoutSubviews" },
    { "SBHLibraryCategoryPodBackgroundView", "hidden" },
    { "SBHLibraryCategoryPodBackgroundView", "setHidden:" },
    { "SBHLibrarySearchController", "viewWillAppear:" },
    { "SBHSearchTextField", "updateVisualStyling" },
    { "SBHLibraryCategoryIconViewController", "init" },
    { "SBHLibraryCategoryIconViewController", "viewWillAppear:" },
    { "SBHLibraryCategoryIconViewController", "backgroundView" },
    { "SBHomeScreenOverlayViewController", "_updateBackgroundView" },
    { "SBFolderScrollAccessoryView", "layoutSubviews" },
    { "SBSearchBackdropView", "didMoveToWindow" },
    { "NCNotificationListStackDimmingOverlayView", "backgroundColor" },
    { "NCNotificationListStackDimmingOverlayView", "setBackgroundColor:" },
    { "NCToggleControl", "didMoveToWindow" },
    { "NCToggleControl", "layoutSubviews" },
    { "PLPlatterView", "didMoveToWindow" },
    { "PLPlatterActionButton", "_layoutBackgroundView" },
    { "PLPlatterActionButton", "_layoutTitleLabel" },
    { "NCNotificationListCellActionButton", "_layoutBackgroundView" },
    { "NCNotificationSeamlessContentView", "layoutSubviews" },
    { "NCNotificationViewControllerView", "configureStackDimmingForTransform:" },
    { "WGShortLookStyleButton", "_configureBackgroundViewIfNecessary" },
    { "UICoverSheetButton", "initWithFrame:" },
    { "UICoverSheetButton", "setSelected:" },
};
