/*
 * Builds the Focus module's tile as a view controller's view and keeps its material up to date.
 * loadView assembles the whole tree at a fixed size and stores the material in `_backgroundView`.
 * The two later callbacks read that ivar, to restyle the material before an appearance and to
 * resize it after a layout.
 */
#include "hosts/controlcenter/FocusUIModule/FCCCControlCenterModule.h"

#include "hosts/controlcenter/FocusUIModule/FCUIActivityControl.h"
#include "hosts/controlcenter/FocusUIModule/FCUIAddActivityControl.h"

#include "hosts/common/HostViews.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"

namespace {

constexpr host::MaterialLook kLook { .recipe = 6, .groupName = "modules", .groupNameBase = "modules" };
constexpr CGRect kTileFrame { { 0, 0 }, { 163, 163 } };
constexpr double kRowHeight = 40;
constexpr double kInset = 10;

void loadView(id self, SEL)
{
    id tile = host::makeView(UIViewClass(), kTileFrame);
    // Only the recipe and weighting go in here; the group names arrive with viewWillAppear:, which
    // applies the whole look.
    id material = host::makeMaterialView(kLook.recipe, kLook.weighting, kTileFrame);
    setCornerCurve(layerOf(material), NSStr("continuous"));
    setCornerRadius(layerOf(material), 20.0);
    host::setIvar(self, "_backgroundView", material);
    addSubview(tile, material);
    // Rows are 163 - 2 * 10 = 143 wide and step by 40 + 6 = 46, so the activities sit at y 10 and
    // 56 and the add control at 102, ending at 142 within the 163-point tile.
    const double width = kTileFrame.size.width - 2 * kInset;
    const char* activities[] = { "Do Not Disturb", "Sleep" };
    for (int i = 0; i < 2; ++i) {
        addSubview(tile,
            FCUIActivityControlMake(
                CGRectMake(kInset, kInset + i * (kRowHeight + 6), width, kRowHeight), activities[i]));
    }
    addSubview(tile,
        host::makeView(
            FCUIAddActivityControlClass(), CGRectMake(kInset, kInset + 2 * (kRowHeight + 6), width, kRowHeight)));
    // The superclass's loadView is not called, since it would make a view of its own; this method
    // has to supply the view itself.
    setView(self, tile);
}

void viewWillAppear(id self, SEL cmd, bool animated)
{
    sendSuper<void(bool)>(FCCCControlCenterModuleClass(), self, cmd, animated);
    host::applyMaterialLook(host::ivar(self, "_backgroundView"), kLook);
}

void viewDidLayoutSubviews(id self, SEL cmd)
{
    sendSuper<void()>(FCCCControlCenterModuleClass(), self, cmd);
    // Only the material follows the view's size; the rows keep the frames that loadView gave them.
    setFrame(host::ivar(self, "_backgroundView"), boundsOf(viewOf(self)));
}

} // namespace

Class FCCCControlCenterModuleClass()
{
    static Class cls = defineClass({
        .name = "FCCCControlCenterModule",
        .superclass = UIViewControllerClass(),
        .ivars = { objectIvar("_backgroundView") },
        .methods = {
            { "loadView", loadView },
            { "viewWillAppear:", viewWillAppear },
            { "viewDidLayoutSubviews", viewDidLayoutSubviews },
        },
    });
    return cls;
}
