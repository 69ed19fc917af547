/*
 * Defines a small value object that carries an identifier and two blocks from an interaction's
 * delegate to the code that shows the menu. The class method writes the three instance variables
 * directly and the getters read them back; with no setters, the values stay as they were given.
 */
#include "platform/toolkit/UIContextMenuConfiguration.h"

#include "platform/foundation/Block.h"

namespace {

struct ConfigurationIvars {
    Ivar identifier = class_getInstanceVariable(UIContextMenuConfigurationClass(), "_identifier");
    Ivar previewProvider = class_getInstanceVariable(UIContextMenuConfigurationClass(), "_previewProvider");
    Ivar actionProvider = class_getInstanceVariable(UIContextMenuConfigurationClass(), "_actionProvider");
};

const ConfigurationIvars& ivars()
{
    static const ConfigurationIvars found;
    return found;
}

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
    static Class cls = [] {
        Class made = objc_allocateClassPair(objc_getClass("NSObject"), "UIContextMenuConfiguration");
        for (const char* name : { "_identifier", "_previewProvider", "_actionProvider" })
            class_addIvar(made, name, sizeof(id), 3, "@");
        // Added to the metaclass, which is what makes it a class method; the getters below go on
        // the class itself.
        class_addMethod(
            object_getClass(made), sel("configurationWithIdentifier:previewProvider:actionProvider:"), configuration);
        class_addMethod(made, sel("identifier"), identifier);
        class_addMethod(made, sel("previewProvider"), previewProvider);
        class_addMethod(made, sel("actionProvider"), actionProvider);
        objc_registerClassPair(made);
        return made;
    }();
    return cls;
}
