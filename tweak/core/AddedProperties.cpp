#include "tweak/core/AddedProperties.h"

#include "platform/runtime/ClassTable.h"

#include <cctype>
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
    // The rows' encodings follow from the accessors' shapes: "@@:" and "v@:@".
    const std::string setter = setterNameFor(name);
    addMethods(cls, { { name, accessors.getter }, { setter.c_str(), accessors.setter } }, DefinedMethod::Stays);
}

} // namespace lumiqa
