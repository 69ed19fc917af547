#pragma once
// The process's effects log: what the device's services were asked to do, in the order they
// were asked — sounds played, URLs opened, controllers presented, pasteboard writes, relaunch
// requests, defaults writes and removals, Darwin notifications posted. The simulator writes it
// into the process report, so that a script or a test can assert on what a tap led to.
//
// One log per process, kept for its whole life; every call is serialised, so a service may
// record from any thread.
#include "platform/foundation/PropertyList.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace device {

struct Effect {
    std::string kind; // "sound", "openURL", "present", "pasteboard", "relaunch", "defaultsWrite", ...
    PlistPtr fields;  // a dictionary; never null
};

// Appends an effect. Takes ownership of every field node (a null node leaves its field out);
// the field name "kind" is the effect's own and may not be used.
void recordEffect(std::string_view kind, std::initializer_list<std::pair<const char*, plist_t>> fields);

// The defaults store's and the notify centre's entries, one line at each write path.
// A domain write keeps a copy of `value`; a removal without a key removes the whole domain.
void recordDomainWrite(std::string_view domain, std::string_view key, plist_t value);
void recordDomainRemoval(std::string_view domain, std::string_view key);
void recordDomainRemoval(std::string_view domain);
void recordNotificationPost(std::string_view name);

// Called with each effect as it is recorded (once it is in the log), on the recording thread;
// an empty function removes it. The simulator's session host sends each one on at once, so a
// process that is restarted or crashes right after loses none.
using EffectObserver = std::function<void(const Effect&)>;
void setEffectObserver(EffectObserver observer);

// A copy of every effect recorded so far, oldest first.
std::vector<Effect> recordedEffects();

void clearEffectsForTesting();

} // namespace device
