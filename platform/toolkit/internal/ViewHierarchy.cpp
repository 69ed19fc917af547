/*
 * Moves views in and out of the tree, keeping the subview lists, superview pointers, layers and
 * windows in step. insertSubview and removeFromSuperview send the messages in a fixed order:
 * willMoveToSuperview:, the window messages around the actual move, any tint change, then
 * didMoveToSuperview. changeWindow takes the move as a function so that it can run code on both
 * sides of it. Overrides may alter the tree at each message, so state is read again after them and
 * the child is held by a reference throughout. An open AppearanceTransition diverts the
 * controllers' appearance calls into a shared list until it ends.
 */
#include "platform/toolkit/internal/ViewHierarchy.h"

#include "platform/foundation/SystemLog.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/LayoutInputs.h"
#include "platform/toolkit/internal/TintChanges.h"
#include "platform/toolkit/internal/ViewObject.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace device {

namespace {

using Views = std::vector<Ref<Object>>;

// Walks up from `view`, so the cost is its depth and not the size of the candidate's tree. A view
// counts as containing itself.
bool containsOrIs(ViewObject* candidate, ViewObject* view)
{
    for (ViewObject* walk = view; walk; walk = walk->superview) {
        if (walk == candidate)
            return true;
    }
    return false;
}

long indexIn(const Views& views, id view)
{
    auto found = std::find_if(views.begin(), views.end(), [&](const Ref<Object>& v) { return v.get() == view; });
    return found == views.end() ? -1 : static_cast<long>(found - views.begin());
}

void eraseFrom(Views& views, id view)
{
    views.erase(
        std::remove_if(views.begin(), views.end(), [&](const Ref<Object>& v) { return v.get() == view; }), views.end());
}

// The views whose window follows `view`'s, parents first; a window inside stops the walk,
// as it is its own window.
void collectFollowers(id view, Views& out)
{
    out.emplace_back(view);
    for (const Ref<Object>& child : asView(view)->subviews) {
        if (!isWindowView(asView(child)))
            collectFollowers(child, out);
    }
}

// Places the child's layer among the parent layer's sublayers to match the child's place
// among the subviews, leaving the sublayers that back no subview where they are.
void placeLayer(ViewObject* parent, id child, SubviewSlot slot, id sibling)
{
    // The child must already be in the parent's subviews, because its neighbours there decide
    // where the layer goes.
    id parentLayer = layerOf(parent);
    id childLayer = layerOf(child);
    if (!parentLayer || !childLayer)
        return;
    // A sibling's layer is a usable reference point only while it sits directly in the parent's
    // layer.
    auto inParentLayer = [&](id view) {
        id layer = layerOf(view);
        return layer && superlayerOf(layer) == parentLayer ? layer : nullptr;
    };
    if (slot == SubviewSlot::AboveSibling) {
        if (id siblingLayer = inParentLayer(sibling)) {
            send<void(id, id)>(parentLayer, SEL_("insertSublayer:above:"), childLayer, siblingLayer);
            return;
        }
    }
    // Looks for the nearest later sibling with a usable layer and goes just below it. With
    // subviews A, child, B, C and B's layer moved elsewhere, the child's layer goes below C's. If
    // no later sibling qualifies, it is added on top.
    if (slot != SubviewSlot::Top) {
        const Views& siblings = parent->subviews;
        const long at = indexIn(siblings, child);
        for (size_t next = static_cast<size_t>(at) + 1; next < siblings.size(); ++next) {
            if (id nextLayer = inParentLayer(siblings[next])) {
                send<void(id, id)>(parentLayer, SEL_("insertSublayer:below:"), childLayer, nextLayer);
                return;
            }
        }
    }
    addSublayer(parentLayer, childLayer);
}

// The list must no longer hold the child. An index outside the list is clamped: with 3 siblings, 7
// becomes 3 and -1 becomes 0. A sibling that is not found puts the child at the top for
// AboveSibling and at the bottom for BelowSibling.
size_t slotIndex(const Views& siblings, SubviewSlot slot, long index, id sibling)
{
    switch (slot) {
    case SubviewSlot::Top: return siblings.size();
    case SubviewSlot::AtIndex: return static_cast<size_t>(std::clamp(index, 0L, static_cast<long>(siblings.size())));
    case SubviewSlot::AboveSibling: {
        const long at = indexIn(siblings, sibling);
        return at < 0 ? siblings.size() : static_cast<size_t>(at) + 1;
    }
    case SubviewSlot::BelowSibling: {
        const long at = indexIn(siblings, sibling);
        return at < 0 ? 0 : static_cast<size_t>(at);
    }
    }
    return siblings.size();
}

enum class Appearance { Will, Did };

struct HeldAppearance {
    Ref<Object> controller;
    SEL selector;
};

// The calls an AppearanceTransition holds back, by phase; empty when none is open.
struct HeldAppearances {
    std::vector<HeldAppearance> will;
    std::vector<HeldAppearance> did;
};
// Whether this holds a value is itself the switch: sendAppearance queues while it does and sends
// at once otherwise.
std::optional<HeldAppearances> gHeldAppearances;

// A view controller whose view enters or leaves a window hears of it, before and after.
void sendAppearance(const Views& followers, bool appearing, Appearance phase)
{
    SEL selector = appearing ? (phase == Appearance::Will ? SEL_("viewWillAppear:") : SEL_("viewDidAppear:"))
                             : (phase == Appearance::Will ? SEL_("viewWillDisappear:") : SEL_("viewDidDisappear:"));
    for (const Ref<Object>& view : followers) {
        // A strong reference, so the controller outlives its own callback and can be queued.
        Ref<Object> controller = asView(view)->viewController.strong();
        if (!controller)
            continue;
        if (gHeldAppearances)
            (phase == Appearance::Will ? gHeldAppearances->will : gHeldAppearances->did)
                .push_back({ controller, selector });
        else
            send<void(bool)>(controller, selector, false);
    }
}

// The window part of a move: every view of the child's tree hears willMoveToWindow: before
// `move` runs and didMoveToWindow after it, parents first. Nothing is sent when the window
// stays the same.
template<typename Move>
void changeWindow(id child, id newWindow, Move move)
{
    ViewObject* view = asView(child);
    const Ref<Object> oldWindow = view->window.strong();
    // A window keeps its own window wherever it is placed, so only the move runs for it.
    if (isWindowView(view) || oldWindow.get() == newWindow) {
        move();
        return;
    }
    Views followers;
    collectFollowers(child, followers);
    // A move straight from one window to another is neither entering nor leaving: the views hear
    // of it, but their controllers get no appearance calls.
    const bool entering = !oldWindow && newWindow;
    const bool leaving = oldWindow && !newWindow;
    for (const Ref<Object>& follower : followers)
        send<void(id)>(follower, SEL_("willMoveToWindow:"), newWindow);
    if (entering || leaving)
        sendAppearance(followers, entering, Appearance::Will);

    move();
    // The tree as it is now: a willMoveToWindow: override may have changed it.
    followers.clear();
    // Every follower gets its new window before the first didMoveToWindow goes out, so an override
    // sees the whole subtree in agreement.
    collectFollowers(child, followers);
    for (const Ref<Object>& follower : followers)
        asView(follower)->window = Weak<Object>(newWindow);

    for (const Ref<Object>& follower : followers) {
        // A view taken elsewhere by an earlier didMoveToWindow has had its own messages.
        if (asView(follower)->window.get() == newWindow)
            send<void()>(follower, SEL_("didMoveToWindow"));
    }
    if (entering || leaving)
        sendAppearance(followers, entering, Appearance::Did);
}

void detachFromSuperview(ViewObject* view)
{
    // The superview pointer is cleared first, and a view without a parent ends here with nothing
    // changed.
    ViewObject* parent = std::exchange(view->superview, nullptr);
    if (!parent)
        return;
    noteLayoutInputChange();
    id layer = layerOf(view);
    // A layer that has been moved under some other layer is left where it is.
    if (layer && superlayerOf(layer) == layerOf(parent))
        removeFromSuperlayer(layer);
    // This may drop the last reference to the view, so callers hold their own.
    eraseFrom(parent->subviews, view);
}

} // namespace

void insertSubview(id parentObject, id child, SubviewSlot slot, long index, id sibling)
{
    if (!child || !parentObject)
        return;
    ViewObject* parent = asView(parentObject);
    if (!isView(child) || containsOrIs(asView(child), parent)) {
        systemLog(std::string("-[") + object_getClassName(parentObject) + " addSubview:]: refused "
            + object_getClassName(child) + (isView(child) ? " (it would contain itself)" : " (not a view)"));
        return;
    }
    const Ref<Object> keep(child); // the old superview may hold the only reference
    ViewObject* view = asView(child);

    noteLayoutInputChange();
    // A reorder within the same parent sends no move messages. The child is taken out before the
    // slot is worked out, so an index counts the remaining siblings: moving A to index 2 in A, B,
    // C leaves B, C and gives B, C, A.
    if (view->superview == parent) {
        eraseFrom(parent->subviews, child);
        const size_t at = slotIndex(parent->subviews, slot, index, sibling);
        parent->subviews.insert(parent->subviews.begin() + static_cast<long>(at), keep);
        placeLayer(parent, child, slot, sibling);
        return;
    }

    send<void(id)>(child, SEL_("willMoveToSuperview:"), parentObject);
    // Taken while the child still has its old superview, since an inherited tint can change with
    // the move.
    const Ref<Object> tintBefore = tintOf(child);
    changeWindow(child, parent->window.get(), [&] {
        // Read here and not earlier, because willMoveToSuperview: or willMoveToWindow: may have
        // moved the child already.
        if (ViewObject* old = view->superview) {
            send<void(id)>(old, SEL_("willRemoveSubview:"), child);
            detachFromSuperview(view);
        }
        // Worked out after the detachment and its messages, which may have changed the parent's
        // list.
        const size_t at = slotIndex(parent->subviews, slot, index, sibling);
        parent->subviews.insert(parent->subviews.begin() + static_cast<long>(at), keep);
        view->superview = parent;
        placeLayer(parent, child, slot, sibling);
    });
    tintChangedFrom(child, tintBefore);
    send<void()>(child, SEL_("didMoveToSuperview"));
    send<void(id)>(parentObject, SEL_("didAddSubview:"), child);
}

void removeFromSuperview(id child)
{
    ViewObject* view = asView(child);
    if (!view || !view->superview)
        return;
    const Ref<Object> keep(child);
    send<void(id)>(child, SEL_("willMoveToSuperview:"), nullptr);
    const Ref<Object> tintBefore = tintOf(child);
    changeWindow(child, nullptr, [&] {
        // An override may have removed the child already; then there is nothing to detach, but the
        // closing messages still go out.
        if (ViewObject* old = view->superview) {
            send<void(id)>(old, SEL_("willRemoveSubview:"), child);
            detachFromSuperview(view);
        }
    });
    tintChangedFrom(child, tintBefore);
    send<void()>(child, SEL_("didMoveToSuperview"));
}

// Transitions must not overlap, since they share one list and a new one starts it afresh.
AppearanceTransition::AppearanceTransition() { gHeldAppearances.emplace(); }

AppearanceTransition::~AppearanceTransition()
{
    // The list is taken and closed before anything is sent, so appearance changes caused by these
    // calls go out directly instead of being queued.
    const HeldAppearances held = std::move(*gHeldAppearances);
    gHeldAppearances.reset();
    // All the will calls go before the did calls, each phase in the order queued. If one view
    // leaves and then another enters, the order is viewWillDisappear:, viewWillAppear:,
    // viewDidDisappear:, viewDidAppear:.
    for (const auto* phase : { &held.will, &held.did }) {
        for (const HeldAppearance& call : *phase)
            send<void(bool)>(call.controller, call.selector, false);
    }
}

} // namespace device
