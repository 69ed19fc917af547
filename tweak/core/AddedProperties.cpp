#include "tweak/core/AddedProperties.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace lumiqa {

namespace {

// "overlayGlassView" -> "setOverlayGlassView:".
std::string setterNameFor(const char* propertyName)
{
    std::string setter = "set";
    setter += propertyName;
    if (setter.size() > 3)
        setter[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(setter[3])));
    setter += ':';
    return setter;
}

} // namespace

void addProperty(Class cls, const char* name, const char* declaredType, PropertyAccessors accessors)
{
    if (!cls)
        return;
    const std::string type = std::string("@\"") + declaredType + "\"";
    const objc_property_attribute_t attributes[] = { { "T", type.c_str() }, { "&", "" }, { "N", "" } };
    class_addProperty(cls, name, attributes, 3);

    // The encodings are the object type filled into the accessor formats: "@@:" and "v@:@".
    char getterTypes[8];
    std::snprintf(getterTypes, sizeof getterTypes, "%s@:", "@");
    char setterTypes[8];
    std::snprintf(setterTypes, sizeof setterTypes, "v@:%s", "@");

    // class_addMethod leaves a method the class already defines in place.
    class_addMethod(cls, sel_registerName(name), accessors.getter, getterTypes);
    class_addMethod(cls, sel_registerName(setterNameFor(name).c_str()), accessors.setter, setterTypes);
}

} // namespace lumiqa
