// The group tables, in installation order. A class's property rows come before its method
// rows; every row has its own saved slot (in the surface file) or property key (here).
#include "tweak/core/HookGroups.h"

#include "tweak/core/HookTable.h"
#include "tweak/effects/MaterialTuning.h"
#include "tweak/surfaces/chrome/NavigationBars.h"
#include "tweak/surfaces/chrome/SpotlightField.h"
#include "tweak/surfaces/chrome/SwipeActions.h"
#include "tweak/surfaces/home/Dock.h"
#include "tweak/surfaces/home/FolderAccessory.h"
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
#include "tweak/surfaces/notifications/ActionButtons.h"
#include "tweak/surfaces/notifications/CoverSheetButton.h"
#include "tweak/surfaces/notifications/Platters.h"
#include "tweak/surfaces/notifications/ShortLookButton.h"
#include "tweak/surfaces/notifications/StackDimming.h"
#include "tweak/surfaces/notifications/ToggleControl.h"

namespace {

// The storage keys of the added properties, one per property row of each group.
PropertyKey springBoardIconOverlay;
// The address goes into adds<> as a template argument, so a key needs static storage and cannot be
// a local variable. Objects of one type have distinct addresses even when the type is empty, which
// is what keeps these keys apart.
PropertyKey springBoardWidgetOverlay;
// Backs a `materialView` property. A host class that defines a method of that name itself keeps
// it, and the getter that reads this key is then not added.
PropertyKey springBoardHomeScreenMaterial;
// The property name `overlayGlassView` is also used for icons and widgets in this group; the key,
// not the name, selects the storage.
PropertyKey springBoardDockOverlay;
// Here the owner is a view controller, so the stored view is held until the controller goes away
// or another value is set.
PropertyKey springBoardCategoryIconMaterial;
PropertyKey springBoardCoverSheetButtonMaterial;
// This key and the next serve two properties of the same _UIContextMenuListView object. With a
// shared key, setting `materialView` would replace the stored `materialClipView` and drop its
// reference, and both getters would answer the same object.
PropertyKey springBoardMenuListClip;
PropertyKey springBoardMenuListMaterial;

// Same class and property names as the SpringBoard pair, but separate keys, so each group's
// accessors are instantiations of their own.
PropertyKey settingsAppMenuListClip;
PropertyKey settingsAppMenuListMaterial;

// Stores the overlay of SPUITextField, a class that only the Spotlight table names.
PropertyKey spotlightFieldOverlay;
// SBIconImageView gets the same property in the SpringBoard table, there under
// springBoardIconOverlay.
PropertyKey spotlightIconOverlay;
// As in the other two groups, the clip view and the material view of one menu list need a key
// each.
PropertyKey spotlightMenuListClip;
PropertyKey spotlightMenuListMaterial;

} // namespace

void installSpringBoardGroup()
{
    static const HookRow kRows[] = {
        { "MTMaterialLayer", "_configureIfNecessaryWithSettingsInterpolator:", springBoardMaterialConfigureHook() },
        { "MTMaterialLayer", "layoutSublayers", springBoardMaterialLayoutHook() },
        { "NCNotificationListStackDimmingOverlayView", "backgroundColor", dimmingOverlayBackgroundColorHook() },
        { "NCNotificationListStackDimmingOverlayView", "setBackgroundColor:", dimmingOverlaySetBackgroundColorHook() },
        { "NCToggleControl", "didMoveToWindow", toggleControlDidMoveToWindowHook() },
        { "NCToggleControl", "layoutSubviews", toggleControlLayoutSubviewsHook() },
        { "SBFolderControllerBackgroundView", "currentEffectMaterialRecipeNameForHighQualityBlur:",
            folderBackgroundRecipeNameHook() },
        { "SBIconImageView", adds<&springBoardIconOverlay>, "overlayGlassView", "UIView" },
        { "SBIconImageView", "didMoveToWindow", iconImageViewDidMoveToWindowHook() },
        { "SBHWidgetContainerView", adds<&springBoardWidgetOverlay>, "overlayGlassView", "UIView" },
        { "SBHWidgetContainerView", "didMoveToWindow", widgetContainerDidMoveToWindowHook() },
        { "SBHWidgetContainerView", "layoutSubviews", widgetContainerLayoutSubviewsHook() },
        { "SBHStackConfigurationViewController", "_setupBackgroundInContainer:", stackConfigurationSetupBackgroundHook() },
        { "SBHStackConfigurationApertureView", "layoutSubviews", stackApertureLayoutSubviewsHook() },
        { "SBHomeScreenMaterialView", adds<&springBoardHomeScreenMaterial>, "materialView", "MTMaterialView" },
        { "SBHomeScreenMaterialView", "didMoveToWindow", homeScreenMaterialDidMoveToWindowHook() },
        { "SBHomeScreenMaterialView", "layoutSubviews", homeScreenMaterialLayoutSubviewsHook() },
        { "SBDockView", adds<&springBoardDockOverlay>, "overlayGlassView", "UIView" },
        { "SBDockView", "didMoveToWindow", dockDidMoveToWindowHook() },
        { "SBDockView", "layoutSubviews", dockLayoutSubviewsHook() },
        { "SBHLibraryCategoryPodBackgroundView", "layoutSubviews", podBackgroundLayoutSubviewsHook() },
        { "SBHLibraryCategoryPodBackgroundView", "hidden", podBackgroundHiddenHook() },
        { "SBHLibraryCategoryPodBackgroundView", "setHidden:", podBackgroundSetHiddenHook() },
        { "SBHLibrarySearchController", "viewWillAppear:", librarySearchViewWillAppearHook() },
        { "SBHSearchTextField", "updateVisualStyling", searchTextFieldUpdateVisualStylingHook() },
        { "SBHLibraryCategoryIconViewController", adds<&springBoardCategoryIconMaterial>, "materialView",
            "MTMaterialView" },
        { "SBHLibraryCategoryIconViewController", "init", categoryIconInitHook() },
        { "SBHLibraryCategoryIconViewController", "viewWillAppear:", categoryIconViewWillAppearHook() },
        { "SBHLibraryCategoryIconViewController", "backgroundView", categoryIconBackgroundViewHook() },
        { "SBHomeScreenOverlayViewController", "_updateBackgroundView", homeScreenOverlayUpdateBackgroundViewHook() },
        { "SBFolderScrollAccessoryView", "layoutSubviews", folderScrollAccessoryLayoutSubviewsHook() },
        { "SBSearchBackdropView", "didMoveToWindow", searchBackdropDidMoveToWindowHook() },
        { "PLPlatterView", "didMoveToWindow", platterDidMoveToWindowHook() },
        { "PLPlatterActionButton", "_layoutBackgroundView", platterActionLayoutBackgroundViewHook() },
        { "PLPlatterActionButton", "_layoutTitleLabel", platterActionLayoutTitleLabelHook() },
        { "NCNotificationListCellActionButton", "_layoutBackgroundView", cellActionLayoutBackgroundViewHook() },
        { "NCNotificationSeamlessContentView", "layoutSubviews", seamlessContentLayoutSubviewsHook() },
        { "NCNotificationViewControllerView", "configureStackDimmingForTransform:",
            notificationViewConfigureStackDimmingHook() },
        { "WGShortLookStyleButton", "_configureBackgroundViewIfNecessary", shortLookButtonConfigureBackgroundHook() },
        { "UICoverSheetButton", adds<&springBoardCoverSheetButtonMaterial>, "materialView", "MTMaterialView" },
        { "UICoverSheetButton", "initWithFrame:", coverSheetButtonInitWithFrameHook() },
        { "UICoverSheetButton", "setSelected:", coverSheetButtonSetSelectedHook() },
        { "_UIContextMenuHeaderView", "didMoveToWindow", springBoardMenuHeaderDidMoveToWindowHook() },
        { "_UIContextMenuListView", adds<&springBoardMenuListClip>, "materialClipView", "UIView" },
        { "_UIContextMenuListView", adds<&springBoardMenuListMaterial>, "materialView", "MTMaterialView" },
        { "_UIContextMenuListView", "didMoveToWindow", springBoardMenuListDidMoveToWindowHook() },
        { "_UIContextMenuContainerView", "layoutSubviews", springBoardMenuContainerLayoutSubviewsHook() },
        { "_UIContextMenuTitleView", "setBackgroundMaterialGroupName:", springBoardMenuTitleSetGroupNameHook() },
        { "_UIContextMenuSubmenuTitleView", "setBackgroundMaterialGroupName:", springBoardSubmenuTitleSetGroupNameHook() },
        { "CCUIRoundButton", "layoutSubviews", roundButtonLayoutSubviewsHook() },
        { "CCUIContentModuleContentContainerView", "_configureModuleMaterialViewIfNecessary",
            moduleContainerConfigureMaterialViewHook() },
        { "CCUIContinuousSliderView", "layoutSubviews", continuousSliderLayoutSubviewsHook() },
        { "MRUControlCenterView", "layoutSubviews", mediaModuleLayoutSubviewsHook() },
        { "MRUContinuousSliderView", "layoutSubviews", mediaSliderLayoutSubviewsHook() },
        { "MediaControlsVolumeSliderView", "layoutSubviews", volumeSliderLayoutSubviewsHook() },
        { "MediaControlsExpandableButton", "layoutSubviews", expandableButtonLayoutSubviewsHook() },
        { "MRUControlCenterButton", "layoutSubviews", mediaButtonLayoutSubviewsHook() },
        { "FCCCControlCenterModule", "viewWillAppear:", focusModuleViewWillAppearHook() },
        { "FCUIActivityControl", "_configureBackgroundViewIfNecesssary", activityControlConfigureBackgroundHook() },
        { "_FCUIAddActivityControl", "_configureBackgroundMaterialViewIfNecesssary",
            addActivityControlConfigureBackgroundHook() },
        { "HUGridCellBackgroundView", "_createOffCCMaterialViewIfNecessary", gridCellCreateOffMaterialViewHook() },
        { "HUCCSmartContainerView", "layoutSubviews", smartContainerLayoutSubviewsHook() },
    };
    installHookTable(kRows);
}

void installSettingsAppGroup()
{
    static const HookRow kRows[] = {
        { "UISwipeActionButton", "setBackgroundColor:", swipeActionSetBackgroundColorHook() },
        { "MTMaterialLayer", "_configureIfNecessaryWithSettingsInterpolator:", settingsAppMaterialConfigureHook() },
        { "MTMaterialLayer", "layoutSublayers", settingsAppMaterialLayoutHook() },
        { "_UIBarBackground", "layoutSubviews", barBackgroundLayoutSubviewsHook() },
        { "_UIButtonBarButton", "didMoveToWindow", barButtonDidMoveToWindowHook() },
        { "_UIContextMenuTitleView", "setBackgroundMaterialGroupName:", settingsAppMenuTitleSetGroupNameHook() },
        { "_UIContextMenuSubmenuTitleView", "setBackgroundMaterialGroupName:", settingsAppSubmenuTitleSetGroupNameHook() },
        { "_UIContextMenuHeaderView", "didMoveToWindow", settingsAppMenuHeaderDidMoveToWindowHook() },
        { "_UIContextMenuListView", adds<&settingsAppMenuListClip>, "materialClipView", "UIView" },
        { "_UIContextMenuListView", adds<&settingsAppMenuListMaterial>, "materialView", "MTMaterialView" },
        { "_UIContextMenuListView", "didMoveToWindow", settingsAppMenuListDidMoveToWindowHook() },
        { "_UIContextMenuContainerView", "layoutSubviews", settingsAppMenuContainerLayoutSubviewsHook() },
    };
    installHookTable(kRows);
}

void installSpotlightGroup()
{
    static const HookRow kRows[] = {
        { "SPUIUnifiedFieldViewController", "viewWillAppear:", unifiedFieldViewWillAppearHook() },
        { "UIKBVisualEffectView", "setHidden:", keyboardBackdropSetHiddenHook() },
        { "UIKBVisualEffectView", "hidden", keyboardBackdropHiddenHook() },
        { "SPUITextField", adds<&spotlightFieldOverlay>, "overlayGlassView", "UIView" },
        { "SPUITextField", "didMoveToWindow", searchFieldDidMoveToWindowHook() },
        { "SBIconImageView", adds<&spotlightIconOverlay>, "overlayGlassView", "UIView" },
        { "SBIconImageView", "didMoveToWindow", spotlightIconImageViewDidMoveToWindowHook() },
        { "_UIContextMenuListView", adds<&spotlightMenuListClip>, "materialClipView", "UIView" },
        { "_UIContextMenuListView", adds<&spotlightMenuListMaterial>, "materialView", "MTMaterialView" },
        { "_UIContextMenuListView", "didMoveToWindow", spotlightMenuListDidMoveToWindowHook() },
        { "_UIContextMenuContainerView", "layoutSubviews", spotlightMenuContainerLayoutSubviewsHook() },
    };
    installHookTable(kRows);
}
