#pragma once
// The JSON tree dump of a host process's windows: each window a view, each view with its
// layer and its subviews, in the shape the simulator's "windows" report documents. Every
// value is read with a message (respondsToSelector: first for those only some classes have),
// so what a replaced getter answers is what the dump shows.
//
// One TreeDump makes one dump. Identifiers ("UIView-3") are numbered per class in traversal
// order — a view, its layer, that layer's own sublayers, then its subviews — and stay the same
// for the same tree. An added property that holds an object outside the tree still names it,
// with an identifier numbered after the tree's. Call inside an autorelease pool: the getters
// answer autoreleased arrays.
#include "sim/dump/DumpIds.h"

#include "platform/runtime/Send.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace sim {

class TreeDump {
public:
    // The "windows" array: one view object per window, in the order given.
    nlohmann::json windows(const std::vector<id>& windows);

    // One view and everything below it.
    nlohmann::json view(id view);

    // The identifier this dump gives `object` (one of its tree's, once the tree is dumped).
    std::string idOf(id object) { return m_ids.idOf(object); }

    // The object this dump named `identifier`, or none.
    id objectWithId(const std::string& identifier) const { return m_ids.objectWithId(identifier); }

private:
    void number(id view);
    nlohmann::json associated(id view);
    static std::vector<id> subviewsOf(id view);

    DumpIds m_ids;
};

} // namespace sim
