#pragma once
// The question before every setting of the pane is cleared: "Reset Settings", answered "No"
// (nothing happens) or "Yes".
#include "platform/runtime/Send.h"

#include <functional>

namespace lumiqa {

// Presents the alert, animated, from `page`; `onYes` runs when "Yes" is chosen.
void presentResetAlert(id page, std::function<void()> onYes);

} // namespace lumiqa
