/*
 * Keeps a point size, a weight and a scale together as one C++ struct inside a run-time object.
 * The class constructors all go through make, which allocates, initialises and then overwrites
 * that struct; the getters read it back from the same ivar. C++ callers take the three values in
 * one call, which also accepts objects of other classes.
 */
#include "platform/toolkit/UIImageSymbolConfiguration.h"

#include "platform/runtime/ClassTable.h"

namespace {

Ivar valuesIvar()
{
    static Ivar ivar = class_getInstanceVariable(UIImageSymbolConfigurationClass(), "_values");
    return ivar;
}

UISymbolConfigurationValues& valuesOf(id configuration)
{
    // The reference points into the object's own memory and the class is not checked here, so
    // callers must pass a configuration.
    return object_ivarStorage<UISymbolConfigurationValues>(configuration, valuesIvar());
}

id make(id cls, UISymbolConfigurationValues values)
{
    id configuration = send<id()>(send<id()>(cls, SEL_("alloc")), SEL_("init"));
    // This has to follow init, which resets the struct to its defaults.
    valuesOf(configuration) = values;
    return objc_autorelease(configuration);
}

id withPointSize(id cls, SEL, double pointSize) { return make(cls, { pointSize }); }
id withPointSizeWeight(id cls, SEL, double pointSize, long weight) { return make(cls, { pointSize, weight }); }
id withPointSizeWeightScale(id cls, SEL, double pointSize, long weight, long scale)
{
    return make(cls, { pointSize, weight, scale });
}
// Values not given keep their defaults: weight 7 alone is stored as { 0, 7, -1 }.
id withWeight(id cls, SEL, long weight) { return make(cls, { 0, weight }); }
id withScale(id cls, SEL, long scale) { return make(cls, { 0, UIImageSymbolWeightUnspecified, scale }); }

double pointSize(id self, SEL) { return valuesOf(self).pointSize; }
long weight(id self, SEL) { return valuesOf(self).weight; }
long scale(id self, SEL) { return valuesOf(self).scale; }
// No message changes the values after creation, so a retained self serves as the copy and gives
// the caller the reference it must release.
id copyConfiguration(id self, SEL) { return self->retain(); }

// A configuration made with alloc/init has no values yet: it starts as the default.
id initConfiguration(id self, SEL)
{
    valuesOf(self) = UISymbolConfigurationValues {};
    return self;
}

} // namespace

Class UIImageSymbolConfigurationClass()
{
    static Class cls = defineClass({
        .name = "UIImageSymbolConfiguration",
        .superclass = objc_getClass("NSObject"),
        .ivars = {
            IvarRow { "_values", sizeof(UISymbolConfigurationValues), 3, "{UISymbolConfigurationValues=dqq}" },
        },
        .methods = {
            { "init", initConfiguration },
            { "pointSize", pointSize },
            { "weight", weight },
            { "scale", scale },
            { "copy", copyConfiguration },
        },
        .classMethods = {
            { "configurationWithPointSize:", withPointSize },
            { "configurationWithPointSize:weight:", withPointSizeWeight },
            { "configurationWithPointSize:weight:scale:", withPointSizeWeightScale },
            { "configurationWithWeight:", withWeight },
            { "configurationWithScale:", withScale },
        },
    });
    return cls;
}

UISymbolConfigurationValues UISymbolConfigurationValuesOf(id configuration)
{
    // The ivar's place means nothing in an object of another class, so the kind is checked before
    // the storage is read.
    if (!object_isKindOfClass(configuration, UIImageSymbolConfigurationClass()))
        return {};
    return valuesOf(configuration);
}
