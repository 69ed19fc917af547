#include "hosts/springboard/SBFolderControllerBackgroundView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSString.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

id currentEffectMaterialRecipeName(id, SEL, bool highQualityBlur)
{
    return NSStr(highQualityBlur ? "folderBackground" : "folderBackgroundReduced");
}

// Gives the material the recipe the view answers for now, when it differs.
void updateEffect(id self)
{
    id wanted = send<id(bool)>(self, SEL_("currentEffectMaterialRecipeNameForHighQualityBlur:"), true);
    id materialLayer = layerOf(host::ivar(self, "_materialView"));
    if (NSStringView(recipeNameOf(materialLayer)) != NSStringView(wanted))
        setRecipeName(materialLayer, wanted);
}

void setUp(id self)
{
    id material = host::makeNamedMaterialView("folderBackground", 1.0, boundsOf(self));
    host::setIvar(self, "_materialView", material);
    addSubview(self, material);
}

void didMoveToWindow(id self, SEL cmd)
{
    sendSuper<void()>(SBFolderControllerBackgroundViewClass(), self, cmd);
    if (windowOf(self))
        updateEffect(self);
}

void layOut(id self)
{
    setFrame(host::ivar(self, "_materialView"), boundsOf(self));
    updateEffect(self);
}

} // namespace

Class SBFolderControllerBackgroundViewClass()
{
    static Class cls = defineClass({
        .name = "SBFolderControllerBackgroundView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_materialView") },
        .methods = {
            { "currentEffectMaterialRecipeNameForHighQualityBlur:", currentEffectMaterialRecipeName },
            { "initWithFrame:", host::initWithFrameThen<SBFolderControllerBackgroundViewClass, setUp> },
            { "didMoveToWindow", didMoveToWindow },
            { "layoutSubviews", host::layoutSubviewsThen<SBFolderControllerBackgroundViewClass, layOut> },
        },
    });
    return cls;
}
