/*
 * Calls the class functions for their side effect: the SPUI ones build and register their class on
 * first use only.
 */
#include "hosts/spotlight/SpotlightClasses.h"

#include "hosts/spotlight/SPUISearchResultView.h"
#include "hosts/spotlight/SPUITextField.h"
#include "hosts/spotlight/SPUIUnifiedFieldViewController.h"
#include "hosts/springboard/SBIconImageView.h"

void registerSpotlightClasses()
{
    SBIconImageViewClass();
    SPUITextFieldClass();
    SPUISearchResultViewClass();
    SPUIUnifiedFieldViewControllerClass();
}
