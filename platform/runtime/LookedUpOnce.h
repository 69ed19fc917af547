#pragma once
// The ivars a class's method bodies reach, looked up by name once. A file lists them in a
// struct whose members are initialised with class_getInstanceVariable,
//
//     struct SliderIvars {
//         Ivar value = class_getInstanceVariable(UISliderClass(), "_value");
//     };
//     const SliderIvars& ivars() { return lookedUpOnce<SliderIvars>(); }
//
// and the struct is made the first time it is asked for: by then the class exists, since one
// of its methods is running.
template<typename Found>
const Found& lookedUpOnce()
{
    static const Found found;
    return found;
}
