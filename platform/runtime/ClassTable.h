#pragma once
// A class defined by one table: its name, superclass, instance variables, declared properties
// and method rows, registered by one call to defineClass. A row's signature and type encoding
// come from its implementation's C++ type, so a table cannot state a shape its code lacks.
//
//     static Class cls = defineClass({
//         .name = "UILabel",
//         .superclass = UIViewClass(),
//         .ivars = { objectIvar("_text"), scalarIvar<long>("_numberOfLines") },
//         .methods = { { "text", text }, { "setText:", setText } },
//     });
//
// Tables are read once, when the class is made; nothing keeps them afterwards.
#include "platform/runtime/Runtime.h"

#include <string>
#include <vector>

// A method: its selector's name and its implementation.
struct MethodRow {
    template<typename R, typename... Args>
    MethodRow(const char* selectorName, R (*implementation)(id, SEL, Args...), const char* typeEncoding = nullptr)
        : selector(selectorName)
        , imp(reinterpret_cast<IMP>(implementation))
        , signature(signatureOf<R (*)(id, SEL, Args...)>())
        , types(typeEncoding ? typeEncoding : typeEncodingOf<R, Args...>())
    {
    }

    const char* selector;
    IMP imp;
    const Signature* signature;
    std::string types;
};

// An instance variable: name, size, alignment (as a power of two) and type encoding.
struct IvarRow {
    const char* name;
    size_t size;
    uint8_t log2Alignment;
    const char* types;
};

// An object ivar ("@"): it holds a strong reference.
constexpr IvarRow objectIvar(const char* name) { return { name, sizeof(id), 3, "@" }; }

// An ivar holding a plain value of type T.
template<typename T>
constexpr IvarRow scalarIvar(const char* name)
{
    static_assert(alignof(T) == 1 || alignof(T) == 2 || alignof(T) == 4 || alignof(T) == 8);
    constexpr uint8_t kAlignmentLog2 = alignof(T) == 8 ? 3 : alignof(T) == 4 ? 2 : alignof(T) == 2 ? 1 : 0;
    return { name, sizeof(T), kAlignmentLog2, TypeEncoding<T>::value };
}

// A declared property and its attributes in order ({ "T", "@\"UIView\"" }, { "&", "" }, ...).
struct PropertyRow {
    const char* name;
    std::vector<objc_property_attribute_t> attributes;
};

// A property kept in the ivar "_name", with the getter `name` and the setter `setName:` made for
// it: a strong reference for an object property, the plain value for a value property. Its
// attributes are those the compiler writes for a nonatomic property ("T@\"UIView\",&,N,V_name").
struct SynthesizedProperty {
    std::string name;
    std::string type; // the type encoding, "@\"UIColor\"" or "B"
    size_t size;
    uint8_t log2Alignment;
    bool object;
    MethodRow getter;
    MethodRow setter;
};

namespace runtime_detail {
// The ivar behind a synthesized accessor of `self`'s class: "_headerView" for the getter
// `headerView` and for the setter `setHeaderView:`.
Ivar synthesizedIvar(id self, SEL accessor);
id synthesizedObjectGetter(id self, SEL cmd);
void synthesizedObjectSetter(id self, SEL cmd, id value);
template<typename T>
T synthesizedValueGetter(id self, SEL cmd)
{
    return object_ivarStorage<T>(self, synthesizedIvar(self, cmd));
}
template<typename T>
void synthesizedValueSetter(id self, SEL cmd, T value)
{
    object_ivarStorage<T>(self, synthesizedIvar(self, cmd)) = value;
}
} // namespace runtime_detail

// An object property whose values are of the class `className` ("UIView").
SynthesizedProperty objectProperty(const char* name, const char* className);

// A property holding a plain value of type T.
template<typename T>
SynthesizedProperty valueProperty(const char* name)
{
    const IvarRow storage = scalarIvar<T>(name);
    return { name, TypeEncoding<T>::value, storage.size, storage.log2Alignment, false,
        MethodRow(name, &runtime_detail::synthesizedValueGetter<T>),
        MethodRow(name, &runtime_detail::synthesizedValueSetter<T>) };
}

// Members several classes of a family share, added to each table that lists them.
struct ClassMembers {
    std::vector<IvarRow> ivars {};
    std::vector<MethodRow> methods {};
};

// A class whose instances are a C++ type (see objc_allocateNativeClassPair).
struct NativeLayout {
    size_t size { 0 };
    size_t alignment { 0 };
    NativeConstructor construct { nullptr };
};

template<typename T>
NativeLayout nativeLayoutOf()
{
    static_assert(std::is_base_of_v<Object, T>, "native classes derive from Object");
    return { sizeof(T), alignof(T), &RuntimeAccess::construct<T> };
}

struct ClassTable {
    const char* name;
    Class superclass { nullptr };
    std::vector<IvarRow> ivars {};
    std::vector<PropertyRow> properties {};
    std::vector<SynthesizedProperty> synthesized {};
    std::vector<MethodRow> methods {};
    std::vector<MethodRow> classMethods {};
    std::vector<ClassMembers> shared {};
    NativeLayout native {};
};

// Makes, fills and registers the class a table describes and returns it. Stops the process
// when the name is taken (two definitions of one class in a process) or a row repeats an ivar,
// a property or a selector the table already gave, since either means the table is wrong.
Class defineClass(const ClassTable& table);

// What addMethods does with a row whose selector the class itself already defines.
enum class DefinedMethod {
    Stops, // the rows are the class's own code, so a repeat is a mistake in them
    Stays, // the rows fill in what the class lacks and leave its own methods as they are
};

// Adds the rows to a class that exists already (a category, or a method a family adds to a
// framework class it does not own). A selector the class itself already defines stops the
// process by default, as it would be silently ignored otherwise.
void addMethods(Class cls, const std::vector<MethodRow>& methods, DefinedMethod defined = DefinedMethod::Stops);
