#include "platform/runtime/ClassTable.h"

#include "platform/runtime/internal/ClassData.h"

#include <string>

namespace {

void fail(const char* className, const std::string& what)
{
    runtimeFatal(std::string("class table of ") + className + ": " + what);
}

void addIvars(Class cls, const char* className, const std::vector<IvarRow>& ivars)
{
    for (const IvarRow& row : ivars)
        if (!class_addIvar(cls, row.name, row.size, row.log2Alignment, row.types))
            fail(className, std::string("the ivar ") + row.name + " is given twice");
}

void addRows(Class cls, const char* className, const std::vector<MethodRow>& methods)
{
    for (const MethodRow& row : methods)
        if (!class_addMethod(cls, sel_registerName(row.selector), row.imp, row.signature, row.types.c_str()))
            fail(className, std::string("the method ") + row.selector + " is given twice");
}

} // namespace

// Not inlined, so that the return address is in the code that defines the class: the runtime
// tells a class's image (and with it its bundle) from that address.
__attribute__((noinline)) Class defineClass(const ClassTable& table)
{
    const NativeLayout& native = table.native;
    Class cls = runtime_detail::allocateClassPairFrom(table.superclass, table.name, native.size,
        native.alignment ? native.alignment : 1, native.construct, __builtin_return_address(0));
    if (!cls)
        fail(table.name, "the name is taken or the superclass is not registered");
    addIvars(cls, table.name, table.ivars);
    for (const ClassMembers& members : table.shared)
        addIvars(cls, table.name, members.ivars);
    for (const PropertyRow& property : table.properties)
        if (!class_addProperty(
                cls, property.name, property.attributes.data(), static_cast<unsigned>(property.attributes.size())))
            fail(table.name, std::string("the property ") + property.name + " is given twice");
    addRows(cls, table.name, table.methods);
    for (const ClassMembers& members : table.shared)
        addRows(cls, table.name, members.methods);
    addRows(object_getClass(cls), table.name, table.classMethods);
    objc_registerClassPair(cls);
    return cls;
}

void addMethods(Class cls, const std::vector<MethodRow>& methods)
{
    if (!cls)
        runtimeFatal("class table: methods added to no class");
    addRows(cls, class_getName(cls), methods);
}
