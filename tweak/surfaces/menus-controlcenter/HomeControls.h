#pragma once
// The Home module of Control Center. Not restyled yet: its rows pass through to the host.
#include "platform/substrate/Substrate.h"

namespace lumiqa {

// -[HUGridCellBackgroundView _createOffCCMaterialViewIfNecessary]
inline SavedImp<void()> origGridCellCreateOffMaterialView;
inline SavedImp<void()> origSmartContainerLayoutSubviews; // -[HUCCSmartContainerView layoutSubviews]

} // namespace lumiqa
