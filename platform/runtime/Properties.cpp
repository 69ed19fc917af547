// Properties declared at run time, with their attribute lists.
#include "platform/runtime/internal/ClassData.h"

using namespace runtime_detail;

bool class_addProperty(Class cls, const char* name, const objc_property_attribute_t* attributes, unsigned count)
{
    if (!cls || !name)
        return false;
    std::lock_guard lock(registryMutex());
    auto& properties = dataOf(cls).properties;
    // Only the class's own list is checked, so a subclass may redeclare a name its superclass
    // already has.
    for (const auto& property : properties) {
        if (property->name == name)
            return false;
    }
    // For example, the pairs T/i and R/null join to "Ti,R". A null name or value adds nothing, and
    // a count of zero leaves the string empty.
    std::string joined;
    for (unsigned i = 0; i < count; ++i) {
        if (i)
            joined += ',';
        joined += attributes[i].name ? attributes[i].name : "";
        joined += attributes[i].value ? attributes[i].value : "";
    }
    // Each record has its own heap allocation, so growing the vector moves only the owning
    // pointers and a Property already handed out stays valid.
    properties.push_back(std::make_unique<PropertyRecord>(PropertyRecord { name, joined }));
    return true;
}

Property class_getProperty(Class cls, const char* name)
{
    if (!name)
        return nullptr;
    // Walks from the class up to the root, so the nearest declaration wins. A null class skips the
    // loop and gives null.
    for (Class walk = cls; walk; walk = dataOf(walk).superclass) {
        for (const auto& property : dataOf(walk).properties) {
            if (property->name == name)
                return property.get();
        }
    }
    return nullptr;
}

std::vector<Property> class_copyPropertyList(Class cls)
{
    std::vector<Property> list;
    if (!cls)
        return list;
    std::lock_guard lock(registryMutex());
    for (const auto& property : dataOf(cls).properties)
        list.push_back(property.get());
    return list;
}

const char* property_getName(Property property) { return property ? property->name.c_str() : nullptr; }
const char* property_getAttributes(Property property) { return property ? property->attributes.c_str() : nullptr; }
