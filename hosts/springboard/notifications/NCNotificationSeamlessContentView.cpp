#include "hosts/springboard/notifications/NCNotificationSeamlessContentView.h"

#include "hosts/common/HostViews.h"
#include "hosts/common/ViewMethods.h"

#include "platform/foundation/NSArray.h"
#include "platform/foundation/NSString.h"
#include "platform/runtime/ClassTable.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIFont.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageView.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/ViewMessages.h"

namespace {

// The sizes are fixed, so a wider view gives its extra width to the text, while a taller one just
// moves the icon and the two lines down to stay centred.
constexpr double kPadding = 14;
constexpr double kIconSide = 38;
constexpr double kLineHeight = 20;
constexpr double kTimeStampWidth = 56;

id makeLabel(id self, const char* field, double pointSize, id colour)
{
    id label = host::makeView(UILabelClass(), CGRectZero);
    setFont(label, systemFontOfSize(pointSize));
    setTextColor(label, colour);
    host::setIvar(self, field, label);
    addSubview(self, label);
    return label;
}

void setUp(id self)
{
    id icon = host::makeView(UIImageViewClass(), CGRectZero);
    setCornerRadius(layerOf(icon), 9.0);
    setTintColor(icon, host::white(1));
    host::setIvar(self, "_iconView", icon);
    addSubview(self, icon);
    makeLabel(self, "_primaryLabel", 15, host::white(1));
    makeLabel(self, "_secondaryLabel", 15, host::white(0.85));
    makeLabel(self, "_importantTextLabel", 13, host::white(0.6));
}

void layOut(id self)
{
    const CGRect bounds = boundsOf(self);
    setFrame(host::ivar(self, "_iconView"),
        CGRectMake(kPadding, (bounds.size.height - kIconSide) / 2, kIconSide, kIconSide));
    const double textX = kPadding + kIconSide + 10;
    const double textWidth = bounds.size.width - textX - kPadding;
    const double top = (bounds.size.height - 2 * kLineHeight) / 2;
    setFrame(host::ivar(self, "_primaryLabel"), CGRectMake(textX, top, textWidth - kTimeStampWidth, kLineHeight));
    setFrame(host::ivar(self, "_secondaryLabel"), CGRectMake(textX, top + kLineHeight, textWidth, kLineHeight));
    id timeStamp = host::ivar(self, "_importantTextLabel");
    setFrame(timeStamp, CGRectMake(textX + textWidth - kTimeStampWidth, top, kTimeStampWidth, kLineHeight));
    setFilters(layerOf(timeStamp), NSArrayOf({ NSStr("vibrantColorMatrix") }));
}

} // namespace

void NCNotificationSeamlessContentViewSetContent(id contentView, const char* symbolName, id iconColour,
    const char* title, const char* message, const char* timeStamp)
{
    id icon = host::ivar(contentView, "_iconView");
    setImage(icon, send<id(id)>(UIImageClass(), SEL_("systemImageNamed:"), NSStr(symbolName)));
    setBackgroundColor(icon, iconColour);
    setText(host::ivar(contentView, "_primaryLabel"), NSStr(title));
    setText(host::ivar(contentView, "_secondaryLabel"), NSStr(message));
    setText(host::ivar(contentView, "_importantTextLabel"), NSStr(timeStamp));
}

Class NCNotificationSeamlessContentViewClass()
{
    static Class cls = defineClass({
        .name = "NCNotificationSeamlessContentView",
        .superclass = UIViewClass(),
        .ivars = {
            objectIvar("_iconView"),
            objectIvar("_primaryLabel"),
            objectIvar("_secondaryLabel"),
            objectIvar("_importantTextLabel"),
        },
        .methods = {
            { "initWithFrame:", host::initWithFrameThen<NCNotificationSeamlessContentViewClass, setUp> },
            { "layoutSubviews", host::layoutSubviewsThen<NCNotificationSeamlessContentViewClass, layOut> },
        },
    });
    return cls;
}
