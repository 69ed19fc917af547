/*
 * Attaches gesture recognizers to views, keeping two links in step: the view's list owns the
 * recognizer, and the recognizer points weakly back to its view. A recognizer belongs to at most
 * one view, so adding it detaches it from the previous one first.
 */
#include "platform/toolkit/ViewGestures.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/internal/GestureRecognizerObject.h"
#include "platform/toolkit/internal/ObjectArrays.h"
#include "platform/toolkit/internal/ViewObject.h"

#include <algorithm>

namespace {

void detach(id view, id recognizer)
{
    auto& list = asView(view)->gestureRecognizers;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<Object>& r) { return r.get() == recognizer; }),
        list.end());
    asRecognizer(recognizer)->view = Weak<Object>();
}

void addGestureRecognizer(id self, SEL, id recognizer)
{
    if (!recognizer)
        return;
    // Detaching may drop the list's reference, so this one keeps the recognizer alive until the
    // new list holds it.
    const Ref<Object> keep(recognizer);
    // Also applies when the previous view is this one: adding a again to [a, b] gives [b, a], not
    // a duplicate.
    if (id previous = asRecognizer(recognizer)->view.get())
        detach(previous, recognizer);
    asView(self)->gestureRecognizers.push_back(keep);
    asRecognizer(recognizer)->view = Weak<Object>(self);
}

void removeGestureRecognizer(id self, SEL, id recognizer)
{
    // A recognizer attached to another view, or to none, is left untouched.
    if (recognizer && asRecognizer(recognizer)->view.get() == self)
        detach(self, recognizer);
}

id gestureRecognizers(id self, SEL)
{
    const auto& list = asView(self)->gestureRecognizers;
    // With no recognizers the answer is null, not an empty array.
    return list.empty() ? nullptr : device::arrayOfObjects(list);
}

// The default lets every gesture begin; a view class refuses one by overriding this.
bool gestureRecognizerShouldBegin(id, SEL, id) { return true; }

} // namespace

namespace device {

void installViewGestures()
{
    static const bool installed = [] {
        addMethods(UIViewClass(),
            {
                { "addGestureRecognizer:", addGestureRecognizer },
                { "removeGestureRecognizer:", removeGestureRecognizer },
                { "gestureRecognizers", gestureRecognizers },
                { "gestureRecognizerShouldBegin:", gestureRecognizerShouldBegin },
            });
        return true;
    }();
    (void)installed;
}

// Returns a copy with strong references, so a caller can walk it while recognizers are attached or
// detached.
std::vector<Ref<Object>> gestureRecognizersOf(id view) { return asView(view)->gestureRecognizers; }

} // namespace device
