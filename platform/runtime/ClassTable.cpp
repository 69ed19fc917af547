/*
 * Builds runtime classes from declarative tables. defineClass allocates the class, adds ivars,
 * properties, synthesized accessors and methods, and registers it last; a clash on the way stops
 * the process with a message naming the class. The synthesized accessors are shared by all object
 * properties and work out their ivar from the selector they were called with, so the naming used
 * when adding a property and when looking it up must stay in step.
 */
#include "platform/runtime/ClassTable.h"

#include "platform/runtime/internal/ClassData.h"

#include <cctype>
#include <string>
#include <utility>

namespace {

void fail(const char* className, const std::string& what)
{
    runtimeFatal(std::string("class table of ") + className + ": " + what);
}

// Adds the rows in table order. It must run before the class is registered, since the runtime
// accepts new ivars only until then.
void addIvars(Class cls, const char* className, const std::vector<IvarRow>& ivars)
{
    for (const IvarRow& row : ivars)
        if (!class_addIvar(cls, row.name, row.size, row.log2Alignment, row.types))
            fail(className, std::string("the ivar ") + row.name + " is given twice");
}

// class_addMethod refuses a selector the class itself already has, but not an inherited one, so a
// row may override a superclass's method while a repeated row is fatal.
void addRows(Class cls, const char* className, const std::vector<MethodRow>& methods)
{
    for (const MethodRow& row : methods)
        if (!class_addMethod(cls, sel_registerName(row.selector), row.imp, row.signature, row.types.c_str()))
            fail(className, std::string("the method ") + row.selector + " is given twice");
}

// "setName:" for the property "name".
std::string setterName(const std::string& property)
{
    // For "name" this makes "setname:", and index 3, just after "set", is then raised to give
    // "setName:".
    std::string setter = "set" + property + ":";
    setter[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(setter[3])));
    return setter;
}

// Adds the ivar, the property record and both accessors for one entry. Property "name" gives the
// ivar "_name" and the methods "name" and "setName:".
void addSynthesized(Class cls, const char* className, const SynthesizedProperty& property)
{
    const std::string ivar = "_" + property.name;
    if (!class_addIvar(
            cls, ivar.c_str(), property.size, property.log2Alignment, property.object ? "@" : property.type.c_str()))
        fail(className, "the ivar " + ivar + " is given twice");
    // The runtime's attribute codes: T is the type, & a retained object, N nonatomic and V the
    // backing ivar. The strings pointed to must outlive the class_addProperty call, as `property`
    // and `ivar` do.
    std::vector<objc_property_attribute_t> attributes { { "T", property.type.c_str() } };
    if (property.object)
        attributes.push_back({ "&", "" });
    attributes.push_back({ "N", "" });
    attributes.push_back({ "V", ivar.c_str() });
    if (!class_addProperty(cls, property.name.c_str(), attributes.data(), static_cast<unsigned>(attributes.size())))
        fail(className, "the property " + property.name + " is given twice");
    const std::string setter = setterName(property.name);
    for (const auto& [selector, row] :
        { std::pair { property.name, &property.getter }, std::pair { setter, &property.setter } })
        if (!class_addMethod(cls, sel_registerName(selector.c_str()), row->imp, row->signature, row->types.c_str()))
            fail(className, "the method " + selector + " is given twice");
}

} // namespace

namespace runtime_detail {

// Finds the ivar behind either accessor, which lets one getter and one setter function serve every
// object property.
Ivar synthesizedIvar(id self, SEL accessor)
{
    std::string name = sel_getName(accessor);
    // "setName:" has 8 characters, so 4 are taken from index 3, giving "Name" and then the ivar
    // "_name". A getter such as "settings" lacks the final colon and is used whole.
    if (name.size() > 4 && name.starts_with("set") && name.back() == ':') {
        name = name.substr(3, name.size() - 4);
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    }
    // Searches from the object's class upwards, so an instance of a subclass finds the ivar its
    // superclass declared.
    Ivar ivar = class_getInstanceVariable(object_getClass(self), ("_" + name).c_str());
    if (!ivar)
        runtimeFatal(std::string("synthesized property: ") + object_getClassName(self) + " has no ivar _" + name);
    return ivar;
}

id synthesizedObjectGetter(id self, SEL cmd) { return object_getIvar(self, synthesizedIvar(self, cmd)); }

void synthesizedObjectSetter(id self, SEL cmd, id value) { object_setIvar(self, synthesizedIvar(self, cmd), value); }

} // namespace runtime_detail

SynthesizedProperty objectProperty(const char* name, const char* className)
{
    // The 3 is the base-2 logarithm of the alignment: 2 to the power 3 is 8 bytes, that of a
    // 64-bit pointer.
    return { name, std::string("@\"") + className + "\"", sizeof(id), 3, true,
        MethodRow(name, &runtime_detail::synthesizedObjectGetter),
        MethodRow(name, &runtime_detail::synthesizedObjectSetter) };
}

// Not inlined, so that the return address is in the code that defines the class: the runtime
// tells a class's image (and with it its bundle) from that address.
__attribute__((noinline)) Class defineClass(const ClassTable& table)
{
    const NativeLayout& native = table.native;
    // A table without a native layout may leave the alignment at 0, which is raised to 1. The
    // return address has to be taken in this function itself; in a helper it would point back into
    // this file.
    Class cls = runtime_detail::allocateClassPairFrom(table.superclass, table.name, native.size,
        native.alignment ? native.alignment : 1, native.construct, __builtin_return_address(0));
    if (!cls)
        fail(table.name, "the name is taken or the superclass is not registered");
    // The table's own ivars come before those of the shared groups, and all of them before
    // registration.
    addIvars(cls, table.name, table.ivars);
    for (const ClassMembers& members : table.shared)
        addIvars(cls, table.name, members.ivars);
    for (const PropertyRow& property : table.properties)
        if (!class_addProperty(
                cls, property.name, property.attributes.data(), static_cast<unsigned>(property.attributes.size())))
            fail(table.name, std::string("the property ") + property.name + " is given twice");
    for (const SynthesizedProperty& property : table.synthesized)
        addSynthesized(cls, table.name, property);
    // Own, shared and synthesized methods land in one class, so the same selector in two of these
    // sources stops the process; neither quietly wins.
    addRows(cls, table.name, table.methods);
    for (const ClassMembers& members : table.shared)
        addRows(cls, table.name, members.methods);
    // Class methods are the methods of the metaclass, which is the class of `cls`.
    addRows(object_getClass(cls), table.name, table.classMethods);
    objc_registerClassPair(cls);
    return cls;
}

// Adds methods to an existing class. With `Stops`, a selector the class already defines is fatal.
void addMethods(Class cls, const std::vector<MethodRow>& methods, DefinedMethod defined)
{
    if (!cls)
        runtimeFatal("class table: methods added to no class");
    if (defined == DefinedMethod::Stops) {
        addRows(cls, class_getName(cls), methods);
        return;
    }
    // In the other mode the result is ignored on purpose: class_addMethod leaves a method the
    // class already has in place, and the remaining rows are still added.
    for (const MethodRow& row : methods)
        class_addMethod(cls, sel_registerName(row.selector), row.imp, row.signature, row.types.c_str());
}
