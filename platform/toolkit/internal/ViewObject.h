#pragma once
// The native fields of a UIView, shared by the files that implement the view class (its
// properties, its moves between superviews and windows, and the layout pass).
//
// A view owns its subviews (back to front) and its layer. Its superview is a back pointer
// that the superview clears as it goes; its window and its view controller are zeroing weak
// references. A window's `window` is the window itself.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

#include <cstdint>
#include <vector>

struct ViewObject : Object {
    ~ViewObject() override;

    std::vector<Ref<Object>> subviews;
    ViewObject* superview { nullptr };
    Weak<Object> window;
    Weak<Object> viewController;
    Ref<Object> layer;
    CGRect bounds {};
    CGPoint center {};
    double alpha { 1 };
    Ref<Object> backgroundColor;
    Ref<Object> tintColor; // none: inherited from the superview
    std::vector<Ref<Object>> gestureRecognizers;
    // Active layout constraints, in activation order: those this view is the first item of
    // (owned), and those naming it as their second item (see ActiveConstraints.h).
    std::vector<Ref<Object>> activeConstraints;
    std::vector<Ref<Object>> constraintsAsSecondItem;
    // The layout input count (LayoutInputs.h) at which the view's constraints last settled.
    uint64_t constraintsSettledAt { 0 };
    long tag { 0 };
    bool hidden { false };
    bool userInteractionEnabled { true };
    bool translatesAutoresizingMaskIntoConstraints { true };
    bool needsLayout { false };
};

inline ViewObject* asView(id object) { return static_cast<ViewObject*>(object); }

namespace device {

// True for an instance of UIView or a subclass.
bool isView(id object);

// True when the view is a window (its window is itself).
inline bool isWindowView(const ViewObject* view) { return view->window.get() == view; }

// Records `controller` (or none) as the view controller whose view this is.
void setViewControllerOfView(id view, id controller);

} // namespace device
