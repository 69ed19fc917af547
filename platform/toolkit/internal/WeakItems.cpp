#include "platform/toolkit/internal/WeakItems.h"

#include "platform/runtime/Ref.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>

namespace {

struct Key {
    const Object* holder;
    int slot;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& key) const
    {
        return std::hash<const void*>()(key.holder) * 31 + static_cast<size_t>(key.slot);
    }
};

struct Entry {
    Weak<Object> holder; // tells a live holder from a later object at the same address
    Weak<Object> item;
};

// Entries of dead holders are swept whenever the table has doubled since the last sweep, so it
// stays proportional to the live holders at amortised constant cost.
class WeakItemTable {
public:
    void set(id holder, int slot, id item)
    {
        if (m_entries.size() >= m_sweepAt)
            sweep();
        m_entries[Key { holder, slot }] = Entry { Weak<Object>(holder), Weak<Object>(item) };
    }

    id get(id holder, int slot) const
    {
        auto found = m_entries.find(Key { holder, slot });
        if (found == m_entries.end() || found->second.holder.get() != holder)
            return nullptr;
        return found->second.item.get();
    }

private:
    void sweep()
    {
        std::erase_if(m_entries, [](const auto& entry) { return !entry.second.holder.get(); });
        m_sweepAt = std::max<size_t>(kMinimumSweep, m_entries.size() * 2);
    }

    static constexpr size_t kMinimumSweep { 256 };
    std::unordered_map<Key, Entry, KeyHash> m_entries;
    size_t m_sweepAt { kMinimumSweep };
};

// Never destroyed, so that objects released while the process exits may still reach it.
WeakItemTable& table()
{
    static auto* instance = new WeakItemTable;
    return *instance;
}

} // namespace

namespace device {

void setWeakItem(id holder, int slot, id item)
{
    if (holder)
        table().set(holder, slot, item);
}

id weakItem(id holder, int slot) { return holder ? table().get(holder, slot) : nullptr; }

} // namespace device
