#pragma once
// Small shorthands for the host toolkit's messages that every surface sends. Each goes through
// `send`, so no object yields no object and a missing view skips the steps on it.
#include "tweak/core/KeptClass.h"

#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/Send.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <concepts>
#include <initializer_list>

namespace lumiqa {

// Leaves the layer of `view` with no filters at all, so it draws unfiltered.
inline void removeLayerFilters(id view) { setFilters(layerOf(view), nullptr); }

// The platform's activateConstraints: for an NSArray stays in sight beside the list form.
using ::activateConstraints;

// Activates the constraints together, in the order given; one that was not made (no view) is
// left out.
void activateConstraints(std::initializer_list<id> constraints);

// Pins the four edges of `view` (top, bottom, leading, trailing) to the same edges of
// `target`, activated together. Earlier pins stay active beside these; while the views keep
// their places they agree, so the layout does not change.
void pinEdges(id view, id target);

// The same, with the target asked for afresh before each edge, for a target that the host
// answers through a message of its own (which may be replaced).
template<std::invocable Target>
void pinEdges(id view, Target target)
{
    auto edge = [&](SEL anchor) -> id {
        id targetAnchor = send<id()>(target(), anchor);
        return targetAnchor ? constraintEqualToAnchor(send<id()>(view, anchor), targetAnchor) : nullptr;
    };
    activateConstraints({ edge(SEL_("topAnchor")), edge(SEL_("bottomAnchor")), edge(SEL_("leadingAnchor")),
        edge(SEL_("trailingAnchor")) });
}

} // namespace lumiqa
