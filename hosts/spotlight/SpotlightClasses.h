#pragma once
// Spotlight's own classes, registered before its tweak loader runs: SPUIUnifiedFieldViewController
// (the search screen), SPUITextField (its search field), SPUISearchResultView (a result app,
// with its context menu) and the home screen's SBIconImageView, which Spotlight shares for its
// results' icons.

void registerSpotlightClasses();
