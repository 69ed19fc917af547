// Registers the pane's pages as the bundle loads, so that the Settings app finds the principal
// class LMQRootListController, and the framework each page a row names, by name.
#include "prefs/pages/LMQAboutController.h"
#include "prefs/pages/LMQController.h"
#include "prefs/pages/LMQRootListController.h"
#include "prefs/pages/SectionPages.h"

namespace {

[[gnu::constructor]] void registerPages()
{
    lumiqa::rootListControllerClass();
    lumiqa::paneControllerClass();
    lumiqa::registerSectionPages();
    lumiqa::aboutControllerClass();
}

} // namespace
