#pragma once
// Provenance: which replaced method changed what. While a hooked method's replacement runs
// (substrate marks its entry and exit with a ProvenanceFrame), every setter message it sends
// to a view, layer or constraint is kept against the receiver: the replacement, the
// property, the value set and the value read through the matching getter just before.
//
// Off by default. provenance_setRecording(true), before the tweak loads, is the one switch;
// off, the only trace on the messaging path is the test of one global counter that stays zero.
#include "platform/runtime/TypeEncoding.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

struct Object;
struct ClassObject;
struct Selector;

// One change a replacement made. Values are JSON texts; `before` is empty where the
// receiver has no matching getter.
struct PropertyChange {
    std::string hook;     // "-[SBDockView layoutSubviews]"
    std::string property; // "cornerRadius", or the selector for "addSubview:" and the like
    std::string value;
    std::string before;
};

// How many changes of one property a receiver keeps: the latest ones.
inline constexpr size_t kProvenanceChangesPerProperty = 4;

void provenance_setRecording(bool on);
bool provenance_isRecording();
// The changes recorded against `object`, oldest first; empty when nothing changed it.
std::vector<PropertyChange> provenance_changesOf(Object* object);
// The replacement that last put `object` into a view or layer (addSubview:, insertSublayer:…
// with it as the first argument), or empty when none did: the tweak's own views and layers.
std::string provenance_addedBy(Object* object);
// Forgets every recorded change (a new layout pass starts from nothing).
void provenance_clear();
// How an object value is written as JSON (the simulator gives colours and views their
// readable forms); the default writes the class name.
void provenance_setObjectDescriber(std::string (*describe)(Object* value));

// The replacement running on this thread, from its entry to its exit.
class ProvenanceFrame {
public:
    ProvenanceFrame(const char* hookName, Object* self, const Selector* cmd, const void* hookTag);
    ~ProvenanceFrame();
    ProvenanceFrame(const ProvenanceFrame&) = delete;
    ProvenanceFrame& operator=(const ProvenanceFrame&) = delete;

    // The innermost frame of this thread, or null.
    static const ProvenanceFrame* innermost();

    const char* hook;
    Object* receiver;
    const Selector* sel;
    const void* tag; // the hooking platform's own record of the hook
    bool armed { true };

private:
    ProvenanceFrame* m_outer;
};

// Stops recording for what the innermost frame calls (the host's own implementation, or the
// callee of a message the replacement sent), and restores it on leaving.
class ProvenanceDisarm {
public:
    ProvenanceDisarm();
    ~ProvenanceDisarm();
    ProvenanceDisarm(const ProvenanceDisarm&) = delete;
    ProvenanceDisarm& operator=(const ProvenanceDisarm&) = delete;

private:
    ProvenanceFrame* m_frame;
};

namespace runtime_detail {

// The number of armed frames on all threads; sends look at nothing else while it is zero.
extern std::atomic<int> provenanceArmedFrames;

inline bool provenanceArmed() { return provenanceArmedFrames.load(std::memory_order_relaxed) != 0; }

// True when this thread's innermost frame is armed and `sel` sent to `receiver` changes a
// view, layer or constraint.
bool provenanceRecordsSetter(Object* receiver, const Selector* sel);
// The getter matching a one-argument setter, when the receiver has one returning `signature`.
// Sets `getterSel` to its selector.
void (*provenanceGetter(
    Object* receiver, const Selector* setter, const std::type_info& shape, const Selector*& getterSel))();
void provenanceRecord(Object* receiver, const Selector* sel, std::string value, std::string before);
// Notes the innermost replacement as the one that added `added`, when `sel` adds it to the receiver.
void provenanceRecordAdded(const Selector* sel, Object* added);
// Drops what was recorded against an object being deallocated.
void provenanceForget(const Object* object);

std::string provenanceNumber(double value);
std::string provenanceQuoted(const char* text);
std::string provenanceObject(Object* value);
std::string provenanceClass(ClassObject* value);
std::string provenanceSelector(const Selector* value);
// A struct of doubles (points, rects, transforms) as an array, judged by its encoding.
std::string provenanceStruct(const char* encoding, const double* values, size_t count);

template<typename T>
std::string provenanceJson(const T& value)
{
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>)
        return provenanceNumber(static_cast<double>(value));
    else if constexpr (std::is_same_v<V, Object*>)
        return provenanceObject(value);
    else if constexpr (std::is_same_v<V, ClassObject*>)
        return provenanceClass(value);
    else if constexpr (std::is_same_v<V, const Selector*>)
        return provenanceSelector(value);
    else if constexpr (std::is_same_v<V, const char*>)
        return provenanceQuoted(value);
    else if constexpr (std::is_class_v<V> && std::is_trivially_copyable_v<V> && sizeof(V) % sizeof(double) == 0)
        return provenanceStruct(
            TypeEncoding<V>::value, reinterpret_cast<const double*>(&value), sizeof(V) / sizeof(double));
    else
        return "null";
}

template<typename... Args>
std::string provenanceArguments(const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return "null";
    } else if constexpr (sizeof...(Args) == 1) {
        return (provenanceJson(args), ...);
    } else {
        std::string list;
        ((list += (list.empty() ? "[" : ",") + provenanceJson(args)), ...);
        return list + "]";
    }
}

// A send made while a replacement runs: recorded when it is a setter of a view, layer or
// constraint, and in every case made with recording off for the callee.
template<typename R, typename... Args>
R provenanceSend(R (*imp)(Object*, const Selector*, Args...), Object* self, const Selector* sel, Args... args)
{
    if (!provenanceRecordsSetter(self, sel)) {
        ProvenanceDisarm callee;
        return imp(self, sel, args...);
    }
    ProvenanceDisarm callee;
    std::string before;
    if constexpr (sizeof...(Args) == 1) {
        using Value = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
        using Getter = Value (*)(Object*, const Selector*);
        const Selector* getterSel = nullptr;
        if (auto getter = provenanceGetter(self, sel, typeid(Getter), getterSel))
            before = provenanceJson(reinterpret_cast<Getter>(getter)(self, getterSel));
    }
    std::string value = provenanceArguments(args...);
    const auto record = [&] {
        provenanceRecord(self, sel, std::move(value), std::move(before));
        if constexpr (sizeof...(Args) >= 1) {
            if constexpr (std::is_same_v<std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>, Object*>)
                provenanceRecordAdded(sel, std::get<0>(std::tie(args...)));
        }
    };
    if constexpr (std::is_void_v<R>) {
        imp(self, sel, args...);
        record();
    } else {
        R result = imp(self, sel, args...);
        record();
        return result;
    }
}

} // namespace runtime_detail
