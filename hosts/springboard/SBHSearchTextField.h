#pragma once
// SBHSearchTextField: the App Library's search field. A UIControl subclass holding, strongly,
// its background material (`_backgroundView`, recipe 4, "searchField"), its placeholder text
// (`_placeholderLabel`, a UILabel drawn through a vibrancy filter on its layer) and its
// magnifying-glass glyph (`_searchGlyphView`).
//
// Its own behaviour: updateVisualStyling gives the background the host's look (recipe 4,
// following the appearance, weighting 1, the "librarySearchField" group, no clipping) and the
// placeholder its vibrancy filter; the field sends it as it enters a window. layoutSubviews
// places the background, glyph and placeholder.
#include "platform/runtime/Send.h"

Class SBHSearchTextFieldClass();
