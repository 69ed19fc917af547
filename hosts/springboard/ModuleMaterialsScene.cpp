// The module materials the home-screen process draws its Control Center with, one of each
// named recipe: the backdrop ("modulesBackground"), its sheer variant behind an expanded
// module ("modulesBackgroundSheer"), module platters ("modules") and the fill of a selected
// toggle ("moduleFill.highlight.generatedRecipe").
#include "hosts/common/HostViews.h"
#include "hosts/springboard/SpringBoardSurfaces.h"

#include "platform/foundation/NSString.h"
#include "platform/toolkit/LayerMessages.h"

namespace {

constexpr double kModuleCornerRadius = 20;

id makeModule(const char* recipeName, CGRect frame)
{
    id module = host::makeNamedMaterialView(recipeName, 1.0, frame);
    setCornerCurve(layerOf(module), NSStr("continuous"));
    setCornerRadius(layerOf(module), kModuleCornerRadius);
    return module;
}

} // namespace

id buildModuleMaterials()
{
    id screen = makeScreenView();
    const CGRect bounds = boundsOf(screen);
    addSubview(screen, host::makeNamedMaterialView("modulesBackground", 1.0, bounds));
    addSubview(screen, host::makeNamedMaterialView("modulesBackgroundSheer", 1.0, CGRectMake(0, 520, 390, 324)));
    addSubview(screen, makeModule("modules", CGRectMake(24, 90, 163, 163)));
    addSubview(screen, makeModule("modules", CGRectMake(203, 90, 163, 163)));
    id toggle = makeModule("modules", CGRectMake(24, 269, 73, 73));
    addSubview(toggle, makeModule("moduleFill.highlight.generatedRecipe", CGRectMake(0, 0, 73, 73)));
    addSubview(screen, toggle);
    addSubview(screen, makeModule("modules", CGRectMake(113, 269, 73, 73)));
    return screen;
}
