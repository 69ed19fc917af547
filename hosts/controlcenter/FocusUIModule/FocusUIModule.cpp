// The executable of FocusUIModule.bundle, opened when the bundle loads: it registers the Focus
// module's classes. A process that already has a class of one of these names keeps its own,
// and the line in the log says so.
#include "hosts/controlcenter/FocusUIModule/FCCCControlCenterModule.h"
#include "hosts/controlcenter/FocusUIModule/FCUIActivityControl.h"
#include "hosts/controlcenter/FocusUIModule/FCUIAddActivityControl.h"

#include "hosts/common/HostViews.h"

[[gnu::constructor]] static void registerFocusModuleClasses()
{
    host::registerUnlessPresent("FocusUIModule", "FCUIActivityControl", FCUIActivityControlClass);
    host::registerUnlessPresent("FocusUIModule", "_FCUIAddActivityControl", FCUIAddActivityControlClass);
    host::registerUnlessPresent("FocusUIModule", "FCCCControlCenterModule", FCCCControlCenterModuleClass);
}
