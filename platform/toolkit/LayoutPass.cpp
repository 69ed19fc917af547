#include "platform/toolkit/LayoutPass.h"

#include "platform/toolkit/ViewMessages.h"
#include "platform/toolkit/internal/ConstraintSolver.h"
#include "platform/toolkit/internal/ObjectArrays.h"
#include "platform/toolkit/internal/ViewObject.h"

#include <algorithm>

namespace device {

namespace {

// The roots of the passes running now, outermost first.
std::vector<id>& runningRoots()
{
    thread_local std::vector<id> roots;
    return roots;
}

bool coveredByRunningPass(id view)
{
    for (id root : runningRoots()) {
        if (isDescendantOfView(view, root))
            return true;
    }
    return false;
}

void layOutViews(id view)
{
    asView(view)->needsLayout = false;
    Ref<Object> controller = asView(view)->viewController.strong();
    send<void()>(controller, SEL_("viewWillLayoutSubviews"));
    send<void()>(view, SEL_("layoutSubviews"));
    send<void()>(controller, SEL_("viewDidLayoutSubviews"));
    // layoutSubviews may add or remove subviews; walk the ones there now, each with the frame
    // its constraints give it now that this view has placed what it places by hand.
    const std::vector<Ref<Object>> subviews = objectsOfArray(send<id()>(view, SEL_("subviews")));
    applyConstraintsToSubviews(subviews);
    for (const Ref<Object>& subview : subviews)
        layOutViews(subview);
}

void layOutLayers(id layer)
{
    send<void()>(layer, SEL_("layoutSublayers"));
    for (const Ref<Object>& sublayer : objectsOfArray(send<id()>(layer, SEL_("sublayers"))))
        layOutLayers(sublayer);
}

} // namespace

void runLayoutPass(id rootView)
{
    if (!isView(rootView) || coveredByRunningPass(rootView))
        return;
    const Ref<Object> keep(rootView);
    runningRoots().push_back(rootView);
    AutoreleasePool pool;
    applyConstraints(rootView);
    layOutViews(rootView);
    layOutLayers(send<id()>(rootView, SEL_("layer")));
    runningRoots().pop_back();
}

} // namespace device
