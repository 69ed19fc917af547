// Registers the layout anchor and constraint classes as the platform library loads, and gives
// UIView its anchors.
#include "platform/toolkit/NSLayoutAnchor.h"
#include "platform/toolkit/NSLayoutConstraint.h"
#include "platform/toolkit/UIView.h"

namespace {

[[gnu::constructor]] void registerLayoutConstraintClasses()
{
    NSLayoutXAxisAnchorClass();
    NSLayoutYAxisAnchorClass();
    NSLayoutDimensionClass();
    NSLayoutConstraintClass();
    device::addLayoutAnchorMethods(UIViewClass());
}

} // namespace
