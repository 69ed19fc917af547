/*
 * Records which replacement method changed which property of a view, layer or layout constraint,
 * with the values before and after. A ProvenanceFrame marks a running replacement; frames link
 * through a thread-local pointer, and one is armed if recording is on when it is entered.
 * provenanceRecordsSetter decides whether a send counts; provenanceRecord and
 * provenanceRecordAdded then read the hook's name from the innermost frame, so one must be in
 * place. Results sit in two maps under one mutex, and the functions at the end turn values into
 * the text stored there.
 */
#include "platform/runtime/Provenance.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace runtime_detail {
// Armed frames across all threads. Only arm changes it, so zero means that no frame is armed
// anywhere.
std::atomic<int> provenanceArmedFrames { 0 };
} // namespace runtime_detail

namespace {

std::atomic<bool> recording { false };
thread_local ProvenanceFrame* innermostFrame = nullptr;
std::atomic<std::string (*)(Object*)> describer { nullptr };

// Changes live outside the objects, keyed by address; an object's entry goes when it is
// deallocated (runtime_detail::provenanceForget), so a new object at that address starts clean.
std::mutex changesMutex;
// The map is never destroyed, so objects disposed of during process exit can still reach it.
// Callers hold changesMutex.
std::unordered_map<const Object*, std::vector<PropertyChange>>& changesByObject()
{
    static auto* changes = new std::unordered_map<const Object*, std::vector<PropertyChange>>;
    return *changes;
}
// The replacement that added each view or layer, kept and forgotten as the changes are.
std::unordered_map<const Object*, std::string>& adderByObject()
{
    static auto* adders = new std::unordered_map<const Object*, std::string>;
    return *adders;
}

// Selectors whose first argument becomes a subview or sublayer of the receiver.
bool isAdding(const char* name)
{
    // Prefixes cover both families: "addSub" matches addSubview: and addSublayer:, but not
    // addConstraint:.
    return std::strncmp(name, "addSub", 6) == 0 || std::strncmp(name, "insertSub", 9) == 0;
}

// Selectors that change a view's or layer's state without being named set….
bool isStateChanging(const char* name)
{
    static constexpr const char* kChanging[] = { "addSubview:", "insertSubview:atIndex:", "insertSubview:aboveSubview:",
        "insertSubview:belowSubview:", "removeFromSuperview",
        "bringSubviewToFront:", "sendSubviewToBack:", "addSublayer:", "insertSublayer:atIndex:",
        "insertSublayer:above:", "insertSublayer:below:", "removeFromSuperlayer", "addConstraint:", "addConstraints:",
        "removeConstraint:", "removeConstraints:", "addGestureRecognizer:", "removeGestureRecognizer:" };
    return std::any_of(std::begin(kChanging), std::end(kChanging),
        [&](const char* changing) { return std::strcmp(changing, name) == 0; });
}

// The capital keeps out names such as "setup". For plain "set", name[3] is the terminator, which
// is not upper case.
bool isSetter(const char* name)
{
    return std::strncmp(name, "set", 3) == 0 && std::isupper(static_cast<unsigned char>(name[3]));
}

// The property a setter sets: "setCornerRadius:" -> "cornerRadius"; other selectors as they are.
std::string propertyOf(const char* name)
{
    if (!isSetter(name))
        return name;
    std::string property(name + 3);
    property[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(property[0])));
    // Cutting at the first colon drops later arguments: "setImage:forState:" gives "image".
    if (const size_t colon = property.find(':'); colon != std::string::npos)
        property.resize(colon);
    return property;
}

bool isKindNamed(Object* object, const char* className)
{
    Class cls = objc_getClass(className);
    return cls && object_isKindOfClass(object, cls);
}

bool isRecordedReceiver(Object* object)
{
    // A class object's own class is a metaclass, so sends to classes are not recorded.
    return !class_isMetaClass(object_getClass(object))
        && (isKindNamed(object, "UIView") || isKindNamed(object, "CALayer")
            || isKindNamed(object, "NSLayoutConstraint"));
}

void arm(ProvenanceFrame* frame, bool armed)
{
    // Without this check, disarming a frame twice, as a destructor may after a ProvenanceDisarm,
    // would take the shared count down twice.
    if (frame->armed == armed)
        return;
    frame->armed = armed;
    runtime_detail::provenanceArmedFrames.fetch_add(armed ? 1 : -1, std::memory_order_relaxed);
}

} // namespace

// Affects frames entered from now on; those already running stay as they are.
void provenance_setRecording(bool on) { recording.store(on); }

bool provenance_isRecording() { return recording.load(); }

std::vector<PropertyChange> provenance_changesOf(Object* object)
{
    // The result is a copy, so the caller can read it after the lock is gone.
    std::lock_guard lock(changesMutex);
    auto found = changesByObject().find(object);
    return found == changesByObject().end() ? std::vector<PropertyChange> {} : found->second;
}

std::string provenance_addedBy(Object* object)
{
    std::lock_guard lock(changesMutex);
    auto found = adderByObject().find(object);
    return found == adderByObject().end() ? std::string() : found->second;
}

void provenance_clear()
{
    std::lock_guard lock(changesMutex);
    changesByObject().clear();
    adderByObject().clear();
}

void provenance_setObjectDescriber(std::string (*describe)(Object* value)) { describer.store(describe); }

// Frames must end in the reverse order they began, since each destructor puts back the outer frame
// saved here.
ProvenanceFrame::ProvenanceFrame(const char* hookName, Object* self, const Selector* cmd, const void* hookTag)
    : hook(hookName)
    , receiver(self)
    , sel(cmd)
    , tag(hookTag)
    , m_outer(innermostFrame)
{
    innermostFrame = this;
    // Hooks installed while recording was on keep entering through a frame; once it is
    // switched off their frames stay unarmed, so setters take the plain path again.
    armed = false;
    arm(this, recording.load(std::memory_order_relaxed));
}

ProvenanceFrame::~ProvenanceFrame()
{
    arm(this, false);
    innermostFrame = m_outer;
}

const ProvenanceFrame* ProvenanceFrame::innermost() { return innermostFrame; }

// Suspends recording in the innermost frame for this object's lifetime. If that frame is already
// unarmed, m_frame is null and the destructor does nothing, so a nested disarm cannot switch
// recording back on too early.
ProvenanceDisarm::ProvenanceDisarm()
    : m_frame(innermostFrame && innermostFrame->armed ? innermostFrame : nullptr)
{
    if (m_frame)
        arm(m_frame, false);
}

ProvenanceDisarm::~ProvenanceDisarm()
{
    if (m_frame)
        arm(m_frame, true);
}

namespace runtime_detail {

bool provenanceRecordsSetter(Object* receiver, const Selector* sel)
{
    // Only the innermost frame counts: an armed frame further out does not make an unarmed one
    // record. The class lookups, which take the registry lock, come last.
    if (!innermostFrame || !innermostFrame->armed)
        return false;
    const char* name = sel_getName(sel);
    return (isSetter(name) || isStateChanging(name)) && isRecordedReceiver(receiver);
}

// Finds the getter that reads the value a setter is about to replace. For "setHidden:" it tries
// "hidden", then "isHidden", and accepts a method only if its signature's type equals `shape`, the
// type the returned pointer must be cast back to before a call. getterSel is written only on
// success.
void (*provenanceGetter(
    Object* receiver, const Selector* setter, const std::type_info& shape, const Selector*& getterSel))()
{
    const std::string property = propertyOf(sel_getName(setter));
    // An unchanged name means the selector is no setter ("addSubview:"), so there is no getter to
    // look for.
    if (property == sel_getName(setter))
        return nullptr;
    std::string capitalised = property;
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
    for (const std::string& name : { property, "is" + capitalised }) {
        SEL getter = sel_registerName(name.c_str());
        Method method = class_getInstanceMethod(object_getClass(receiver), getter);
        if (method && method_getSignature(method) && *method_getSignature(method)->type == shape) {
            getterSel = getter;
            return method_getImplementation(method);
        }
    }
    return nullptr;
}

void provenanceRecord(Object* receiver, const Selector* sel, std::string value, std::string before)
{
    PropertyChange change { innermostFrame->hook, propertyOf(sel_getName(sel)), std::move(value), std::move(before) };
    std::lock_guard lock(changesMutex);
    std::vector<PropertyChange>& changes = changesByObject()[receiver];
    const auto sameProperty = [&](const PropertyChange& kept) { return kept.property == change.property; };
    // Set again over a replacement's own value (the next layout pass): the value before is
    // still the host's, and a change made just as before is not a new one.
    if (auto last = std::find_if(changes.rbegin(), changes.rend(), sameProperty);
        last != changes.rend() && last->value == change.before)
        change.before = last->before;
    // Say the host had 1 and a hook set 4. When the hook sets 4 again, `before` arrives as 4, is
    // put back to 1 above, and the change equals the kept one. Setting 6 instead is kept as 1 to
    // 6.
    const auto same = [&](const PropertyChange& kept) {
        return kept.hook == change.hook && kept.property == change.property && kept.value == change.value
            && kept.before == change.before;
    };
    if (std::any_of(changes.begin(), changes.end(), same))
        return;
    // Keeps the latest changes of each property: the oldest of this one goes first.
    if (static_cast<size_t>(std::count_if(changes.begin(), changes.end(), sameProperty))
        >= kProvenanceChangesPerProperty)
        changes.erase(std::find_if(changes.begin(), changes.end(), sameProperty));
    changes.push_back(std::move(change));
}

void provenanceRecordAdded(const Selector* sel, Object* added)
{
    if (!added || !isAdding(sel_getName(sel)))
        return;
    std::lock_guard lock(changesMutex);
    // A later add overwrites the earlier one, so the map names the latest adder.
    adderByObject()[added] = innermostFrame->hook;
}

void provenanceForget(const Object* object)
{
    std::lock_guard lock(changesMutex);
    changesByObject().erase(object);
    adderByObject().erase(object);
}

std::string provenanceNumber(double value)
{
    char text[32];
    // Ten significant digits hide rounding noise: 0.1 + 0.2 is written as 0.3, and 12.0 as 12.
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

std::string provenanceQuoted(const char* text)
{
    std::string quoted = "\"";
    for (const char* c = text ? text : ""; *c; ++c) {
        if (*c == '"' || *c == '\\')
            quoted += '\\';
        if (static_cast<unsigned char>(*c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", *c);
            quoted += escaped;
            continue;
        }
        quoted += *c;
    }
    return quoted + "\"";
}

std::string provenanceObject(Object* value)
{
    if (!value)
        return "null";
    if (auto describe = describer.load())
        return describe(value);
    return provenanceQuoted(object_getClassName(value));
}

// Null is tested first because class_getName would answer "nil", which would read as a class of
// that name.
std::string provenanceClass(ClassObject* value) { return value ? provenanceQuoted(class_getName(value)) : "null"; }

std::string provenanceSelector(const Selector* value) { return value ? provenanceQuoted(sel_getName(value)) : "null"; }

std::string provenanceStruct(const char* encoding, const double* values, size_t count)
{
    // Only a struct whose every field is a double: names sit between '{' and '='.
    bool inName = false;
    bool doubles = encoding[0] == '{';
    // "{CGRect={CGPoint=dd}{CGSize=dd}}" passes and gives four numbers, as letters between '{' and
    // '=' are skipped; "{_NSRange=QQ}" stops at the first Q and gives null. `count` must be the
    // number of doubles in the struct.
    for (const char* c = encoding; *c && doubles; ++c) {
        if (*c == '{')
            inName = true;
        else if (*c == '=')
            inName = false;
        else if (!inName && *c != '}' && *c != 'd')
            doubles = false;
    }
    if (!doubles)
        return "null";
    std::string list = "[";
    for (size_t i = 0; i < count; ++i)
        list += (i ? "," : "") + provenanceNumber(values[i]);
    return list + "]";
}

} // namespace runtime_detail
