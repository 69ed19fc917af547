/*
 * Builds object properties on a class at run time, each from an ivar, a property record and two
 * accessors. The same two accessor functions serve each property and work out the ivar from the
 * selector they were called with, so ivar, getter and setter names must follow one spelling
 * scheme.
 */
#include "prefs/pages/PageProperties.h"

#include <cctype>
#include <string>

namespace lumiqa {

namespace {

// The ivar behind a getter "headerView" or a setter "setHeaderView:": "_headerView".
Ivar ivarFor(id self, SEL cmd, bool setter)
{
    std::string name(sel_getName(cmd));
    if (setter) {
        // Drops "set" and the final colon: "setHeaderView:" has 14 characters, so the 10 from
        // index 3 remain, "HeaderView".
        name = name.substr(3, name.size() - 4);
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    }
    return class_getInstanceVariable(object_getClass(self), ("_" + name).c_str());
}

id getter(id self, SEL cmd) { return object_getIvar(self, ivarFor(self, cmd, false)); }
void setter(id self, SEL cmd, id value) { object_setIvar(self, ivarFor(self, cmd, true), value); }

} // namespace

void addObjectProperty(Class cls, const char* name, const char* declaredType)
{
    const std::string ivar = std::string("_") + name;
    // The alignment is a power of two, so 3 means 8 bytes. The runtime accepts new ivars only
    // until the class is registered.
    class_addIvar(cls, ivar.c_str(), sizeof(id), 3, "@");
    const std::string type = std::string("@\"") + declaredType + "\"";
    const objc_property_attribute_t attributes[]
        = { { "T", type.c_str() }, { "&", "" }, { "N", "" }, { "V", ivar.c_str() } };
    class_addProperty(cls, name, attributes, 4);
    std::string setterName = std::string("set") + name + ":";
    setterName[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(setterName[3])));
    class_addMethod(cls, sel(name), getter, "@@:");
    class_addMethod(cls, sel(setterName.c_str()), setter, "v@:@");
}

} // namespace lumiqa
