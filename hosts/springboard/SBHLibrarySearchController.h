#pragma once
// SBHLibrarySearchController: the App Library's search bar and the results it presents. A
// UIViewController subclass whose view, a band across the top of the library, holds, strongly,
// a backdrop material behind the bar (`_searchBackgroundView`, recipe 5) and the search field
// (`_searchTextField`, an SBHSearchTextField).
//
// Its own behaviour: viewDidLoad builds the band; viewWillAppear: gives the backdrop the
// host's look (recipe 5, following the appearance, weighting 1, the "librarySearch" group)
// each time the library appears.
#include "platform/runtime/Send.h"

Class SBHLibrarySearchControllerClass();

inline constexpr double kLibrarySearchBandHeight = 112;
