#pragma once
// How a list controller reads and stores its rows' values: readPreferenceValue: and
// setPreferenceValue:specifier: (see PSListController.h), added to the class as it is built.
#include "platform/runtime/Send.h"

namespace device {

void installPreferenceValues(Class listController);

} // namespace device
