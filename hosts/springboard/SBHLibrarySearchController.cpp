/*
 * Builds the search band: a material backdrop with the search field in front. viewDidLoad makes
 * both and stores them in ivars; viewWillAppear: later fetches the backdrop and applies the full
 * look, group names included. Both steps draw on kBackdropLook, so recipe and weighting agree
 * between creation and appearance.
 */
#include "hosts/springboard/SBHLibrarySearchController.h"

#include "hosts/common/HostViews.h"
#include "hosts/springboard/SBHSearchTextField.h"

#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

constexpr host::MaterialLook kBackdropLook {
    .recipe = 5, .groupName = "librarySearch", .groupNameBase = "librarySearch"
};

void viewDidLoad(id self, SEL cmd)
{
    sendSuper<void()>(SBHLibrarySearchControllerClass(), self, cmd);
    id view = viewOf(self);
    CGRect band = frameOf(view);
    band.size.height = kLibrarySearchBandHeight;
    // Set before the subviews are made, as the backdrop takes its size from the view's new bounds.
    setFrame(view, band);

    id backdrop = host::makeMaterialView(kBackdropLook.recipe, kBackdropLook.weighting, boundsOf(view));
    host::setIvar(self, "_searchBackgroundView", backdrop);
    addSubview(view, backdrop);
    // The field covers y 56 to 96, which leaves 16 points below it in the 112-point band; a band
    // 390 wide gives a field 358 wide.
    id field = host::makeView(SBHSearchTextFieldClass(), CGRectMake(16, 56, band.size.width - 32, 40));
    host::setIvar(self, "_searchTextField", field);
    addSubview(view, field);
}

void viewWillAppear(id self, SEL cmd, bool animated)
{
    sendSuper<void(bool)>(SBHLibrarySearchControllerClass(), self, cmd, animated);
    host::applyMaterialLook(host::ivar(self, "_searchBackgroundView"), kBackdropLook);
}

} // namespace

Class SBHLibrarySearchControllerClass()
{
    static Class cls = defineClass({
        .name = "SBHLibrarySearchController",
        .superclass = UIViewControllerClass(),
        .ivars = { objectIvar("_searchBackgroundView"), objectIvar("_searchTextField") },
        .methods = {
            { "viewDidLoad", viewDidLoad },
            { "viewWillAppear:", viewWillAppear },
        },
    });
    return cls;
}
