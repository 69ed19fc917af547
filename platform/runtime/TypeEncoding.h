#pragma once
// Objective-C type encodings derived from C++ types: "v@:d" for void (id, SEL, double).
// Value types that travel through messages (points, rects, transforms) specialise
// TypeEncoding next to their definition.
#include <cstdint>
#include <string>

struct Object;
struct ClassObject;
struct Selector;

template<typename T>
struct TypeEncoding {
    static constexpr const char* value = "?";
};

#define LUMIQA_TYPE_ENCODING(Type, Code)                                                                               \
    template<>                                                                                                         \
    struct TypeEncoding<Type> {                                                                                        \
        static constexpr const char* value = Code;                                                                     \
    }

LUMIQA_TYPE_ENCODING(void, "v");
LUMIQA_TYPE_ENCODING(bool, "B");
LUMIQA_TYPE_ENCODING(char, "c");
LUMIQA_TYPE_ENCODING(signed char, "c");
LUMIQA_TYPE_ENCODING(unsigned char, "C");
LUMIQA_TYPE_ENCODING(short, "s");
LUMIQA_TYPE_ENCODING(unsigned short, "S");
LUMIQA_TYPE_ENCODING(int, "i");
LUMIQA_TYPE_ENCODING(unsigned int, "I");
LUMIQA_TYPE_ENCODING(long, "q");
LUMIQA_TYPE_ENCODING(unsigned long, "Q");
LUMIQA_TYPE_ENCODING(long long, "q");
LUMIQA_TYPE_ENCODING(unsigned long long, "Q");
LUMIQA_TYPE_ENCODING(float, "f");
LUMIQA_TYPE_ENCODING(double, "d");
LUMIQA_TYPE_ENCODING(const char*, "*");
LUMIQA_TYPE_ENCODING(Object*, "@");
LUMIQA_TYPE_ENCODING(ClassObject*, "#");
LUMIQA_TYPE_ENCODING(const Selector*, ":");

template<typename T>
struct TypeEncoding<T*> {
    static constexpr const char* value = "^v";
};

// The encoding of a method returning R and taking Args after the receiver and selector.
template<typename R, typename... Args>
std::string typeEncodingOf()
{
    std::string types = TypeEncoding<R>::value;
    types += "@:";
    ((types += TypeEncoding<Args>::value), ...);
    return types;
}
