#pragma once
// The identifiers of the objects in one tree dump: "<class>-<n>", n counting from 1 per class
// in the order the objects are first asked for. One DumpIds serves one dump and then goes;
// it only compares object addresses and never sends to, retains or keeps an object, so the
// dump must keep every object it names alive while it runs.
#include "platform/runtime/Object.h"

#include <string>
#include <unordered_map>

namespace sim {

class DumpIds {
public:
    // The identifier of `object`, made on its first request.
    std::string idOf(id object);
    // The object named `identifier` so far, or none.
    id objectWithId(const std::string& identifier) const;

private:
    std::unordered_map<id, std::string> m_ids;
    std::unordered_map<std::string, long> m_countPerClass;
};

} // namespace sim
