/*
 * Defines the view for one app in the search results and a function that makes it ready for use.
 * Initialisation builds the icon, the label and the menu interaction without any app in them;
 * SPUISearchResultViewMake then fills in the name and the icon through the ivars. The menu takes
 * its title from the label, so the label's text is the one place where the app's name is kept.
 */
#include "hosts/spotlight/SPUISearchResultView.h"

#include "hosts/common/AppContextMenu.h"
#include "hosts/common/HostViews.h"
#include "hosts/springboard/SBIconImageView.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIView.h"

namespace {

constexpr double kNameHeight = 18;

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(SPUISearchResultViewClass(), self, cmd, frame);
    if (!self)
        return nullptr;
    id icon = host::makeView(SBIconImageViewClass(), CGRectMake(0, 0, kSearchResultIconSide, kSearchResultIconSide));
    host::setIvar(self, "_iconImageView", icon);
    addSubview(self, icon);
    // The label reaches 10 points past the view on both sides, giving longer names more room than
    // the icon's width. For a view 60 wide it runs from -10 to 70 and stays centred under the
    // icon.
    id name = host::makeView(
        UILabelClass(), CGRectMake(-10, kSearchResultIconSide + 4, frame.size.width + 20, kNameHeight));
    setTextAlignment(name, NSTextAlignmentCenter);
    setFont(name, systemFontOfSize(12.0));
    setTextColor(name, host::white(1.0));
    host::setIvar(self, "_nameLabel", name);
    addSubview(self, name);
    host::addContextMenuInteraction(self);
    return self;
}

// The title is read when the menu is requested, not at initialisation, when the label has no text
// yet.
id configurationForMenu(id self, SEL, id, CGPoint)
{
    return host::appMenuConfiguration(labelTextOf(host::ivar(self, "_nameLabel")), "Open", "Hide in Search");
}

} // namespace

Class SPUISearchResultViewClass()
{
    static Class cls = defineClass({
        .name = "SPUISearchResultView",
        .superclass = UIViewClass(),
        .ivars = { objectIvar("_iconImageView"), objectIvar("_nameLabel") },
        .methods = {
            { "initWithFrame:", initWithFrame },
            { "contextMenuInteraction:configurationForMenuAtLocation:", configurationForMenu },
        },
    });
    return cls;
}

id SPUISearchResultViewMake(CGPoint origin, const char* appName, const char* symbolName, id colour)
{
    // The height is the icon, a gap of 4 and the name: 60 + 4 + 18 = 82. The gap must agree with
    // the label's position in initWithFrame.
    id result = host::makeView(SPUISearchResultViewClass(),
        CGRectMake(origin.x, origin.y, kSearchResultIconSide, kSearchResultIconSide + 4 + kNameHeight));
    setText(host::ivar(result, "_nameLabel"), NSStr(appName));
    SBIconImageViewSetApp(host::ivar(result, "_iconImageView"), symbolName, colour);
    return result;
}
