#include "hosts/springboard/SpringBoardClasses.h"

#include "hosts/springboard/SBDockView.h"
#include "hosts/springboard/SBDockViewVisualConfiguration.h"
#include "hosts/springboard/SBFluidSwitcherViewController.h"
#include "hosts/springboard/SBFolderIconImageView.h"
#include "hosts/springboard/SBHStackConfigurationApertureView.h"
#include "hosts/springboard/SBHStackConfigurationViewController.h"
#include "hosts/springboard/SBHWidgetContainerView.h"
#include "hosts/springboard/SBHomeScreenMaterialView.h"
#include "hosts/springboard/SBIconImageView.h"

void registerSpringBoardClasses()
{
    SBIconImageViewClass();
    SBFolderIconImageViewClass();
    SBHWidgetContainerViewClass();
    SBFluidSwitcherViewControllerClass();
    SBHStackConfigurationApertureViewClass();
    SBHStackConfigurationViewControllerClass();
    SBHomeScreenMaterialViewClass();
    SBDockViewVisualConfigurationClass();
    SBDockViewClass();
}
