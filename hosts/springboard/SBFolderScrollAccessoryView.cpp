#include "hosts/springboard/SBFolderScrollAccessoryView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr host::MaterialLook kPillLook {
    .recipe = 1, .groupName = "folderScrollAccessory", .groupNameBase = "folderScrollAccessory"
};

void setUp(id self) { host::addMaterialView(self, "_backgroundView", kPillLook); }

// Hands out the live pill, not a copy. A caller's change to its frame, corner radius or clipping
// lasts until the next layout pass, which sets them again.
id backgroundView(id self, SEL) { return host::ivar(self, "_backgroundView"); }

void layOut(id self)
{
    const CGRect bounds = boundsOf(self);
    id pill = host::ivar(self, "_backgroundView");
    host::layoutMaterial(pill, bounds, bounds.size.height / 2, kPillLook);
}

} // namespace

Class SBFolderScrollAccessoryViewClass()
{
    static Class cls = defineClass({
        .name = "SBFolderScrollAccessoryView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_backgroundView") },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<SBFolderScrollAccessoryViewClass, setUp> },
            { "backgroundView", backgroundView },
            { "layoutSubviews", host::layoutSubviewsThen<SBFolderScrollAccessoryViewClass, layOut> },
        },
    });
    return cls;
}
