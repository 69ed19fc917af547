/*
 * Keeps one mutex-guarded list of effects for the process and hands each new entry to an optional
 * observer. The domain and notification helpers build property-list nodes and pass them to
 * recordEffect, which appends the entry first and calls the observer afterwards with a separate
 * copy.
 */
#include "platform/foundation/Effects.h"

#include <mutex>

namespace device {

namespace {

struct Log {
    std::mutex mutex;
    std::vector<Effect> effects;
    EffectObserver observer;
};

Log& theLog()
{
    static Log log;
    return log;
}

// The view need not end in a NUL, which plist_new_string relies on, hence the temporary string.
plist_t stringNode(std::string_view text) { return plist_new_string(std::string(text).c_str()); }

} // namespace

void recordEffect(std::string_view kind, std::initializer_list<std::pair<const char*, plist_t>> fields)
{
    PlistPtr dictionary(plist_new_dict());
    for (const auto& [name, node] : fields) {
        if (node)
            plist_dict_set_item(dictionary.get(), name, node);
    }
    Log& log = theLog();
    // Copied before the entry moves into the log, because another thread may grow or clear the
    // vector while the observer is still reading.
    Effect observed { std::string(kind), PlistPtr(plist_copy(dictionary.get())) };
    EffectObserver observer;
    {
        std::lock_guard lock(log.mutex);
        log.effects.push_back({ std::string(kind), std::move(dictionary) });
        // Copied under the lock, so setEffectObserver can replace the stored function meanwhile;
        // the replaced one may still receive this effect.
        observer = log.observer;
    }
    // Outside the lock: the observer may record, or read the log.
    if (observer)
        observer(observed);
}

void setEffectObserver(EffectObserver observer)
{
    Log& log = theLog();
    std::lock_guard lock(log.mutex);
    log.observer = std::move(observer);
}

void recordDomainWrite(std::string_view domain, std::string_view key, plist_t value)
{
    // recordEffect takes over the nodes it is given, so the caller's value is copied; a null value
    // leaves an entry with domain and key only.
    recordEffect("defaultsWrite",
        { { "domain", stringNode(domain) }, { "key", stringNode(key) },
            { "value", value ? plist_copy(value) : nullptr } });
}

void recordDomainRemoval(std::string_view domain, std::string_view key)
{
    recordEffect("defaultsRemove", { { "domain", stringNode(domain) }, { "key", stringNode(key) } });
}

void recordDomainRemoval(std::string_view domain)
{
    recordEffect("defaultsRemove", { { "domain", stringNode(domain) } });
}

void recordNotificationPost(std::string_view name) { recordEffect("notifyPost", { { "name", stringNode(name) } }); }

std::vector<Effect> recordedEffects()
{
    Log& log = theLog();
    std::lock_guard lock(log.mutex);
    std::vector<Effect> copies;
    copies.reserve(log.effects.size());
    // Copies the property lists too, so the result stays valid after the log is cleared.
    for (const Effect& effect : log.effects)
        copies.push_back({ effect.kind, PlistPtr(plist_copy(effect.fields.get())) });
    return copies;
}

void clearEffectsForTesting()
{
    Log& log = theLog();
    std::lock_guard lock(log.mutex);
    // Only the entries go; the observer stays set.
    log.effects.clear();
}

} // namespace device
