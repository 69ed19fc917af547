/*
 * Keeps one map from object to name: idOf fills it on the first request and answers from it
 * afterwards, while objectWithId searches it entry by entry and so finds only names already given
 * out.
 */
#include "sim/dump/DumpIds.h"

#include "platform/runtime/Runtime.h"

namespace sim {

std::string DumpIds::idOf(id object)
{
    if (auto found = m_ids.find(object); found != m_ids.end())
        return found->second;
    const std::string className = object_getClassName(object);
    std::string made = className + "-" + std::to_string(++m_countPerClass[className]);
    m_ids.emplace(object, made);
    return made;
}

id DumpIds::objectWithId(const std::string& identifier) const
{
    for (const auto& [object, name] : m_ids) {
        if (name == identifier)
            return object;
    }
    return nullptr;
}

} // namespace sim
