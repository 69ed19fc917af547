#pragma once
// The native fields of a UIGestureRecognizer, shared by the recogniser class and the views it
// is attached to.
#include "platform/runtime/Send.h"

#include <vector>

struct GestureRecognizerObject : Object {
    struct Target {
        Weak<Object> target;
        SEL action;
    };
    std::vector<Target> targets;
    Weak<Object> view;
    long state { 0 };
    bool enabled { true };
    bool cancelsTouchesInView { true };
};

inline GestureRecognizerObject* asRecognizer(id object) { return static_cast<GestureRecognizerObject*>(object); }
