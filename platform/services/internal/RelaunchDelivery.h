#pragma once
#include "platform/services/RelaunchHandler.h"

namespace device {

// Records `request` in the effects log and hands it to the installed handler, if any.
void deliverRelaunchRequest(const RelaunchRequest& request);

} // namespace device
