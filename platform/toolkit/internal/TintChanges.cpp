/*
 * Compares a view's tint before and after a change, by identity and then by equality, and on a
 * difference walks down the tree, passing over each subtree whose top view has its own tint.
 */
#include "platform/toolkit/internal/TintChanges.h"

#include "platform/runtime/ObjectMessages.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ViewObject.h"

#include <vector>

namespace device {

namespace {

void notifyInheritors(id view)
{
    send<void()>(view, SEL_("tintColorDidChange"));
    // A copy, because a tintColorDidChange override may add or remove subviews during the walk.
    const std::vector<Ref<Object>> subviews = asView(view)->subviews;
    for (const Ref<Object>& subview : subviews) {
        if (!asView(subview)->tintColor)
            notifyInheritors(subview);
    }
}

} // namespace

Ref<Object> tintOf(id view) { return Ref<Object>(tintColorOf(view)); }

void tintChangedFrom(id view, id before)
{
    id now = tintColorOf(view);
    const bool same = now == before || (now && isEqual(now, before));
    if (!same)
        notifyInheritors(view);
}

} // namespace device
