#pragma once
// A C++ virtual call to compare messaging with. The implementation lives in another
// translation unit, so the compiler cannot see through the call.
struct Counter {
    virtual ~Counter() = default;
    virtual int value(int x) = 0;
};

Counter* makeVirtualCounter();
