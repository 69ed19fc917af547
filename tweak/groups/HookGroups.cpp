// The group tables, in installation order. A class's property rows come before its method
// rows; every method row has its own saved slot (beside its surface), every property row its
// own storage key (here).
#include "tweak/groups/HookGroups.h"

#include "tweak/core/HookTable.h"
#include "tweak/surfaces/chrome/NavigationBars.h"
#include "tweak/surfaces/chrome/SpotlightField.h"
#include "tweak/surfaces/chrome/SwipeActions.h"
#include "tweak/surfaces/home/Dock.h"
#include "tweak/surfaces/home/Folders.h"
#include "tweak/surfaces/home/HomeScreenMaterial.h"
#include "tweak/surfaces/home/HomeScreenOverlay.h"
#include "tweak/surfaces/home/IconGlass.h"
#include "tweak/surfaces/home/LibraryCategories.h"
#include "tweak/surfaces/home/LibrarySearch.h"
#include "tweak/surfaces/home/SearchBackdrop.h"
#include "tweak/surfaces/home/StackConfiguration.h"
#include "tweak/surfaces/home/Widgets.h"
#include "tweak/surfaces/menus-controlcenter/ContextMenus.h"
#include "tweak/surfaces/menus-controlcenter/ControlCenterModules.h"
#include "tweak/surfaces/menus-controlcenter/FocusControls.h"
#include "tweak/surfaces/menus-controlcenter/HomeControls.h"
#include "tweak/surfaces/menus-controlcenter/MediaControls.h"
#include "tweak/surfaces/menus-controlcenter/ModuleMaterials.h"
#include "tweak/surfaces/notifications/ActionButtons.h"
#include "tweak/surfaces/notifications/CoverSheetButton.h"
#include "tweak/surfaces/notifications/Platters.h"
#include "tweak/surfaces/notifications/ShortLookButton.h"
#include "tweak/surfaces/notifications/StackDimming.h"
#include "tweak/surfaces/notifications/ToggleControl.h"

namespace lumiqa {

namespace {

// The groups by short name, so that every row stays one line.
constexpr HookGroup kSB = HookGroup::SpringBoard;
constexpr HookGroup kSA = HookGroup::SettingsApp;
constexpr HookGroup kSL = HookGroup::Spotlight;

// The storage keys of the added properties, one per property row of each group.
PropertyKey springBoardIconOverlay;
PropertyKey springBoardWidgetOverlay;
PropertyKey springBoardHomeScreenMaterial;
PropertyKey springBoardDockOverlay;
PropertyKey springBoardCategoryIconMaterial;
PropertyKey springBoardCoverSheetButtonMaterial;
PropertyKey springBoardMenuListClip;
PropertyKey springBoardMenuListMaterial;

PropertyKey settingsAppMenuListClip;
PropertyKey settingsAppMenuListMaterial;

PropertyKey spotlightFieldOverlay;
PropertyKey spotlightIconOverlay;
PropertyKey spotlightMenuListClip;
PropertyKey spotlightMenuListMaterial;

} // namespace

// clang-format off
void installSpringBoardGroup()
{
    static const HookRow kRows[] = {
        { "MTMaterialLayer", "_configureIfNecessaryWithSettingsInterpolator:", materialLayerConfigure<kSB>, &origMaterialLayerConfigure<kSB> },
        { "MTMaterialLayer", "layoutSublayers", materialLayerLayoutSublayers<kSB>, &origMaterialLayerLayoutSublayers<kSB> },
        { "NCNotificationListStackDimmingOverlayView", "backgroundColor", dimmingOverlayBackgroundColor, &origDimmingOverlayBackgroundColor },
        { "NCNotificationListStackDimmingOverlayView", "setBackgroundColor:", dimmingOverlaySetBackgroundColor, &origDimmingOverlaySetBackgroundColor },
        { "NCToggleControl", "didMoveToWindow", toggleControlDidMoveToWindow, &origToggleControlDidMoveToWindow },
        { "NCToggleControl", "layoutSubviews", toggleControlLayoutSubviews, &origToggleControlLayoutSubviews },
        { "SBFolderControllerBackgroundView", "currentEffectMaterialRecipeNameForHighQualityBlur:", folderBackgroundRecipeName, &origFolderBackgroundRecipeName },
        { "SBIconImageView", adds<&springBoardIconOverlay>(), "overlayGlassView", "UIView" },
        { "SBIconImageView", "didMoveToWindow", iconImageViewDidMoveToWindow<kSB>, &origIconImageViewDidMoveToWindow<kSB> },
        { "SBHWidgetContainerView", adds<&springBoardWidgetOverlay>(), "overlayGlassView", "UIView" },
        { "SBHWidgetContainerView", "didMoveToWindow", widgetContainerDidMoveToWindow, &origWidgetContainerDidMoveToWindow },
        { "SBHWidgetContainerView", "layoutSubviews", widgetContainerLayoutSubviews, &origWidgetContainerLayoutSubviews },
        { "SBHStackConfigurationViewController", "_setupBackgroundInContainer:", stackConfigurationSetupBackground, &origStackConfigurationSetupBackground },
        { "SBHStackConfigurationApertureView", "layoutSubviews", stackApertureLayoutSubviews, &origStackApertureLayoutSubviews },
        { "SBHomeScreenMaterialView", adds<&springBoardHomeScreenMaterial>(), "materialView", "MTMaterialView" },
        { "SBHomeScreenMaterialView", "didMoveToWindow", homeScreenMaterialDidMoveToWindow, &origHomeScreenMaterialDidMoveToWindow },
        { "SBHomeScreenMaterialView", "layoutSubviews", homeScreenMaterialLayoutSubviews, &origHomeScreenMaterialLayoutSubviews },
        { "SBDockView", adds<&springBoardDockOverlay>(), "overlayGlassView", "UIView" },
        { "SBDockView", "didMoveToWindow", dockDidMoveToWindow, &origDockDidMoveToWindow },
        { "SBDockView", "layoutSubviews", dockLayoutSubviews, &origDockLayoutSubviews },
        { "SBHLibraryCategoryPodBackgroundView", "layoutSubviews", podBackgroundLayoutSubviews, &origPodBackgroundLayoutSubviews },
        { "SBHLibraryCategoryPodBackgroundView", "hidden", podBackgroundHidden, &origPodBackgroundHidden },
        { "SBHLibraryCategoryPodBackgroundView", "setHidden:", podBackgroundSetHidden, &origPodBackgroundSetHidden },
        { "SBHLibrarySearchController", "viewWillAppear:", librarySearchViewWillAppear, &origLibrarySearchViewWillAppear },
        { "SBHSearchTextField", "updateVisualStyling", searchTextFieldUpdateVisualStyling, &origSearchTextFieldUpdateVisualStyling },
        { "SBHLibraryCategoryIconViewController", adds<&springBoardCategoryIconMaterial>(), "materialView", "MTMaterialView" },
        { "SBHLibraryCategoryIconViewController", "init", categoryIconInit, &origCategoryIconInit },
        { "SBHLibraryCategoryIconViewController", "viewWillAppear:", categoryIconViewWillAppear, &origCategoryIconViewWillAppear },
        { "SBHLibraryCategoryIconViewController", "backgroundView", categoryIconBackgroundView, &origCategoryIconBackgroundView },
        { "SBHomeScreenOverlayViewController", "_updateBackgroundView", homeScreenOverlayUpdateBackgroundView, &origHomeScreenOverlayUpdateBackgroundView },
        { "SBFolderScrollAccessoryView", "layoutSubviews", folderScrollAccessoryLayoutSubviews, &origFolderScrollAccessoryLayoutSubviews },
        { "SBSearchBackdropView", "didMoveToWindow", searchBackdropDidMoveToWindow, &origSearchBackdropDidMoveToWindow },
        { "PLPlatterView", "didMoveToWindow", platterDidMoveToWindow, &origPlatterDidMoveToWindow },
        { "PLPlatterActionButton", "_layoutBackgroundView", platterActionLayoutBackgroundView, &origPlatterActionLayoutBackgroundView },
        { "PLPlatterActionButton", "_layoutTitleLabel", platterActionLayoutTitleLabel, &origPlatterActionLayoutTitleLabel },
        { "NCNotificationListCellActionButton", "_layoutBackgroundView", cellActionLayoutBackgroundView, &origCellActionLayoutBackgroundView },
        { "NCNotificationSeamlessContentView", "layoutSubviews", seamlessContentLayoutSubviews, &origSeamlessContentLayoutSubviews },
        { "NCNotificationViewControllerView", "configureStackDimmingForTransform:", notificationViewConfigureStackDimming, &origNotificationViewConfigureStackDimming },
        { "WGShortLookStyleButton", "_configureBackgroundViewIfNecessary", shortLookButtonConfigureBackground, &origShortLookButtonConfigureBackground },
        { "UICoverSheetButton", adds<&springBoardCoverSheetButtonMaterial>(), "materialView", "MTMaterialView" },
        { "UICoverSheetButton", "initWithFrame:", coverSheetButtonInitWithFrame, &origCoverSheetButtonInitWithFrame },
        { "UICoverSheetButton", "setSelected:", coverSheetButtonSetSelected, &origCoverSheetButtonSetSelected },
        { "_UIContextMenuHeaderView", "didMoveToWindow", menuHeaderDidMoveToWindow<kSB>, &origMenuHeaderDidMoveToWindow<kSB> },
        { "_UIContextMenuListView", adds<&springBoardMenuListClip>(), "materialClipView", "UIView" },
        { "_UIContextMenuListView", adds<&springBoardMenuListMaterial>(), "materialView", "MTMaterialView" },
        { "_UIContextMenuListView", "didMoveToWindow", menuListDidMoveToWindow<kSB>, &origMenuListDidMoveToWindow<kSB> },
        { "_UIContextMenuContainerView", "layoutSubviews", menuContainerLayoutSubviews<kSB>, &origMenuContainerLayoutSubviews<kSB> },
        { "_UIContextMenuTitleView", "setBackgroundMaterialGroupName:", menuTitleSetGroupName<kSB>, &origMenuTitleSetGroupName<kSB> },
        { "_UIContextMenuSubmenuTitleView", "setBackgroundMaterialGroupName:", submenuTitleSetGroupName<kSB>, &origSubmenuTitleSetGroupName<kSB> },
        { "CCUIRoundButton", "layoutSubviews", roundButtonLayoutSubviews, &origRoundButtonLayoutSubviews },
        { "CCUIContentModuleContentContainerView", "_configureModuleMaterialViewIfNecessary", moduleContainerConfigureMaterialView, &origModuleContainerConfigureMaterialView },
        { "CCUIContinuousSliderView", "layoutSubviews", continuousSliderLayoutSubviews, &origContinuousSliderLayoutSubviews },
        { "MRUControlCenterView", "layoutSubviews", mediaModuleLayoutSubviews, &origMediaModuleLayoutSubviews },
        { "MRUContinuousSliderView", "layoutSubviews", mediaSliderLayoutSubviews, &origMediaSliderLayoutSubviews },
        { "MediaControlsVolumeSliderView", "layoutSubviews", volumeSliderLayoutSubviews, &origVolumeSliderLayoutSubviews },
        { "MediaControlsExpandableButton", "layoutSubviews", expandableButtonLayoutSubviews, &origExpandableButtonLayoutSubviews },
        { "MRUControlCenterButton", "layoutSubviews", mediaButtonLayoutSubviews, &origMediaButtonLayoutSubviews },
        { "FCCCControlCenterModule", "viewWillAppear:", focusModuleViewWillAppear, &origFocusModuleViewWillAppear },
        { "FCUIActivityControl", "_configureBackgroundViewIfNecesssary", activityControlConfigureBackground, &origActivityControlConfigureBackground },
        { "_FCUIAddActivityControl", "_configureBackgroundMaterialViewIfNecesssary", addActivityControlConfigureBackground, &origAddActivityControlConfigureBackground },
        { "HUGridCellBackgroundView", "_createOffCCMaterialViewIfNecessary", gridCellCreateOffMaterialView, &origGridCellCreateOffMaterialView },
        { "HUCCSmartContainerView", "layoutSubviews", smartContainerLayoutSubviews, &origSmartContainerLayoutSubviews },
    };
    installHookTable(kRows);
}

void installSettingsAppGroup()
{
    static const HookRow kRows[] = {
        { "UISwipeActionButton", "setBackgroundColor:", swipeActionSetBackgroundColor, &origSwipeActionSetBackgroundColor },
        { "MTMaterialLayer", "_configureIfNecessaryWithSettingsInterpolator:", materialLayerConfigure<kSA>, &origMaterialLayerConfigure<kSA> },
        { "MTMaterialLayer", "layoutSublayers", materialLayerLayoutSublayers<kSA>, &origMaterialLayerLayoutSublayers<kSA> },
        { "_UIBarBackground", "layoutSubviews", barBackgroundLayoutSubviews, &origBarBackgroundLayoutSubviews },
        { "_UIButtonBarButton", "didMoveToWindow", barButtonDidMoveToWindow, &origBarButtonDidMoveToWindow },
        { "_UIContextMenuTitleView", "setBackgroundMaterialGroupName:", menuTitleSetGroupName<kSA>, &origMenuTitleSetGroupName<kSA> },
        { "_UIContextMenuSubmenuTitleView", "setBackgroundMaterialGroupName:", submenuTitleSetGroupName<kSA>, &origSubmenuTitleSetGroupName<kSA> },
        { "_UIContextMenuHeaderView", "didMoveToWindow", menuHeaderDidMoveToWindow<kSA>, &origMenuHeaderDidMoveToWindow<kSA> },
        { "_UIContextMenuListView", adds<&settingsAppMenuListClip>(), "materialClipView", "UIView" },
        { "_UIContextMenuListView", adds<&settingsAppMenuListMaterial>(), "materialView", "MTMaterialView" },
        { "_UIContextMenuListView", "didMoveToWindow", menuListDidMoveToWindow<kSA>, &origMenuListDidMoveToWindow<kSA> },
        { "_UIContextMenuContainerView", "layoutSubviews", menuContainerLayoutSubviews<kSA>, &origMenuContainerLayoutSubviews<kSA> },
    };
    installHookTable(kRows);
}

void installSpotlightGroup()
{
    static const HookRow kRows[] = {
        { "SPUIUnifiedFieldViewController", "viewWillAppear:", unifiedFieldViewWillAppear, &origUnifiedFieldViewWillAppear },
        { "UIKBVisualEffectView", "setHidden:", keyboardBackdropSetHidden, &origKeyboardBackdropSetHidden },
        { "UIKBVisualEffectView", "hidden", keyboardBackdropHidden, &origKeyboardBackdropHidden },
        { "SPUITextField", adds<&spotlightFieldOverlay>(), "overlayGlassView", "UIView" },
        { "SPUITextField", "didMoveToWindow", searchFieldDidMoveToWindow, &origSearchFieldDidMoveToWindow },
        { "SBIconImageView", adds<&spotlightIconOverlay>(), "overlayGlassView", "UIView" },
        { "SBIconImageView", "didMoveToWindow", iconImageViewDidMoveToWindow<kSL>, &origIconImageViewDidMoveToWindow<kSL> },
        { "_UIContextMenuListView", adds<&spotlightMenuListClip>(), "materialClipView", "UIView" },
        { "_UIContextMenuListView", adds<&spotlightMenuListMaterial>(), "materialView", "MTMaterialView" },
        { "_UIContextMenuListView", "didMoveToWindow", menuListDidMoveToWindow<kSL>, &origMenuListDidMoveToWindow<kSL> },
        { "_UIContextMenuContainerView", "layoutSubviews", menuContainerLayoutSubviews<kSL>, &origMenuContainerLayoutSubviews<kSL> },
    };
    installHookTable(kRows);
}
// clang-format on

} // namespace lumiqa
