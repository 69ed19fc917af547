#include "sim/dump/EffectsDump.h"

#include "platform/foundation/Effects.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace sim {

nlohmann::json propertyListJson(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return value != 0;
    }
    case PLIST_UINT: {
        // The store writes integers from signed numbers, so the top bit means negative.
        uint64_t bits = 0;
        plist_get_uint_val(node, &bits);
        return static_cast<int64_t>(bits);
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING: {
        const char* text = plist_get_string_ptr(node, nullptr);
        return std::string(text ? text : "");
    }
    case PLIST_ARRAY: {
        nlohmann::json items = nlohmann::json::array();
        for (uint32_t index = 0; index < plist_array_get_size(node); ++index)
            items.push_back(propertyListJson(plist_array_get_item(node, index)));
        return items;
    }
    case PLIST_DICT: {
        nlohmann::json entries = nlohmann::json::object();
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, iterator, &key, &value);
            if (!key)
                break;
            entries[key] = propertyListJson(value);
            std::free(key);
        }
        std::free(iterator);
        return entries;
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        return seconds + microseconds / 1e6;
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        plist_get_data_ptr(node, &length);
        return length;
    }
    default: return nullptr;
    }
}

nlohmann::json effectJson(const device::Effect& effect)
{
    nlohmann::json entry = propertyListJson(effect.fields.get());
    entry["kind"] = effect.kind;
    return entry;
}

nlohmann::json effectsJson()
{
    nlohmann::json out = nlohmann::json::array();
    for (const device::Effect& effect : device::recordedEffects())
        out.push_back(effectJson(effect));
    return out;
}

} // namespace sim
