#include "platform/toolkit/UIContextMenuConfiguration.h"

#include "platform/foundation/Block.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"

namespace {

struct ConfigurationIvars {
    Ivar identifier = class_getInstanceVariable(UIContextMenuConfigurationClass(), "_identifier");
    Ivar previewProvider = class_getInstanceVariable(UIContextMenuConfigurationClass(), "_previewProvider");
    Ivar actionProvider = class_getInstanceVariable(UIContextMenuConfigurationClass(), "_actionProvider");
};

const ConfigurationIvars& ivars() { return lookedUpOnce<ConfigurationIvars>(); }

id configuration(id cls, SEL, id identifier, id previewProvider, id actionProvider)
{
    // Comes before the allocation, so a block turned down here leaves no half-made object behind.
    requireBlockShape(actionProvider, BlockShape::ObjectProvider);
    id made = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    object_setIvar(made, ivars().identifier, identifier);
    object_setIvar(made, ivars().previewProvider, previewProvider);
    object_setIvar(made, ivars().actionProvider, actionProvider);
    // The reference from alloc goes to the autorelease pool, so a caller that needs the
    // configuration for longer must retain it.
    return objc_autorelease(made);
}

id identifier(id self, SEL) { return object_getIvar(self, ivars().identifier); }
id previewProvider(id self, SEL) { return object_getIvar(self, ivars().previewProvider); }
id actionProvider(id self, SEL) { return object_getIvar(self, ivars().actionProvider); }

} // namespace

Class UIContextMenuConfigurationClass()
{
    static Class cls = defineClass({
        .name = "UIContextMenuConfiguration",
        .superclass = objc_getClass("NSObject"),
        .ivars = { objectIvar("_identifier"), objectIvar("_previewProvider"), objectIvar("_actionProvider") },
        .methods = {
            { "identifier", identifier },
            { "previewProvider", previewProvider },
            { "actionProvider", actionProvider },
        },
        .classMethods = {
            { "configurationWithIdentifier:previewProvider:actionProvider:", configuration },
        },
    });
    return cls;
}
