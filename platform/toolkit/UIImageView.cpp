/*
 * Defines a view that holds one image and answers the image's size as its own fitting size.
 * initWithImage: works through initWithFrame: and setImage: as messages, so a subclass that
 * overrides either still takes part. Whether the class carries its own content mode is settled
 * once, when the class is first asked for.
 */
#include "platform/toolkit/UIImageView.h"

#include "platform/foundation/Geometry.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/UIView.h"

namespace {

struct ImageViewIvars {
    Ivar image = class_getInstanceVariable(UIImageViewClass(), "_image");
    // Only the content mode accessors below read this, and they are installed only when UIView
    // does not answer contentMode itself.
    Ivar contentMode = class_getInstanceVariable(UIImageViewClass(), "_contentMode");
};

const ImageViewIvars& ivars() { return lookedUpOnce<ImageViewIvars>(); }

id initWithFrame(id self, SEL cmd, CGRect frame)
{
    self = sendSuper<id(CGRect)>(UIImageViewClass(), self, cmd, frame);
    send<void(bool)>(self, SEL_("setUserInteractionEnabled:"), false);
    return self;
}

id initWithImage(id self, SEL, id image)
{
    const CGSize size = send<CGSize()>(image, SEL_("size"));
    // An initialiser may return another object, so the image is set on the result and not on the
    // original self.
    self = send<id(CGRect)>(self, SEL_("initWithFrame:"), CGRect { CGPointZero, size });
    send<void(id)>(self, SEL_("setImage:"), image);
    return self;
}

id image(id self, SEL) { return object_getIvar(self, ivars().image); }
void setImage(id self, SEL, id newImage) { object_setIvar(self, ivars().image, newImage); }

long contentModeOf(id self, SEL) { return object_ivarStorage<long>(self, ivars().contentMode); }
void setContentMode(id self, SEL, long mode) { object_ivarStorage<long>(self, ivars().contentMode) = mode; }

// The offered size is ignored: an image of 20 x 30 points answers 20 x 30 even when asked to fit
// 10 x 10.
CGSize sizeThatFits(id self, SEL, CGSize) { return send<CGSize()>(send<id()>(self, SEL_("image")), SEL_("size")); }

} // namespace

Class UIImageViewClass()
{
    static Class cls = [] {
        Class view = UIViewClass();
        // Content mode belongs to every view on the phone; while our views have none, image
        // views, the ones whose drawing depends on it, keep their own.
        std::vector<ClassMembers> contentMode;
        // The list stays empty or gets one entry, so the ivar and its two accessors are added
        // together or not at all.
        if (!class_respondsToSelector(view, SEL_("contentMode")))
            contentMode.push_back({
                .ivars = { scalarIvar<long>("_contentMode") },
                .methods = { { "contentMode", contentModeOf }, { "setContentMode:", setContentMode } },
            });
        return defineClass({
            .name = "UIImageView",
            .superclass = view,
            .ivars = { objectIvar("_image") },
            .methods = {
                { "initWithFrame:", initWithFrame },
                { "initWithImage:", initWithImage },
                { "image", image },
                { "setImage:", setImage },
                { "sizeThatFits:", sizeThatFits },
            },
            .shared = contentMode,
        });
    }();
    return cls;
}
