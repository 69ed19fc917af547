/*
 * Stands in for a web page with a plain view: a Done button and a label showing the address, while
 * the page itself is not loaded. initWithURL: accepts or refuses the URL and stores it, loadView
 * later builds the label from it, and viewDidAppear: records it as an effect. The tint may be set
 * before or after the view exists, so the setter and loadView both apply it.
 */
#include "platform/services/safari/SFSafariViewController.h"

#include "platform/foundation/Effects.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/ColorMessages.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/UIButton.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIControl.h"
#include "platform/toolkit/UILabel.h"
#include "platform/toolkit/UIViewController.h"

#include <strings.h>

namespace {

constexpr double kBarTop = 54;
constexpr double kBarHeight = 32;
constexpr double kMargin = 16;
constexpr double kDoneWidth = 60;

// The handles come from whichever class SFSafariViewControllerClass() returns, so they also fit
// one that another copy of the framework registered.
struct SafariIvars {
    Ivar url = class_getInstanceVariable(SFSafariViewControllerClass(), "_URL");
    Ivar tint = class_getInstanceVariable(SFSafariViewControllerClass(), "_preferredControlTintColor");
};

const SafariIvars& ivars() { return lookedUpOnce<SafariIvars>(); }

bool isWebURL(id url)
{
    id scheme = isNSURL(url) ? send<id()>(url, SEL_("scheme")) : nullptr;
    const std::string text(NSStringView(scheme));
    // Schemes are compared without regard to case, so "HTTPS" is accepted like "https".
    return strcasecmp(text.c_str(), "http") == 0 || strcasecmp(text.c_str(), "https") == 0;
}

id initWithURL(id self, SEL, id url)
{
    if (!isWebURL(url)) {
        device::systemLog("SFSafariViewController: only http and https URLs can be shown, not \""
            + std::string(NSStringView(send<id()>(url, SEL_("absoluteString")))) + "\"");
        // A refused init consumes the reference it was called on, because the caller gets null and
        // has nothing left to release.
        objc_release(self);
        return nullptr;
    }
    // init may answer with another object than the one it was sent to, so the ivar is set on its
    // result.
    self = send<id()>(self, SEL_("init"));
    object_setIvar(self, ivars().url, url);
    return self;
}

id preferredControlTintColor(id self, SEL) { return object_getIvar(self, ivars().tint); }

void setPreferredControlTintColor(id self, SEL, id tint)
{
    object_setIvar(self, ivars().tint, tint);
    // Before the view is loaded this send goes to null and does nothing; loadView picks the stored
    // tint up later.
    send<void(id)>(viewIfLoadedOf(self), SEL_("setTintColor:"), tint);
}

void loadView(id self, SEL _cmd)
{
    // Naming this class, not self's own, keeps the lookup moving upwards: for an instance of a
    // subclass, starting above self's class would find this method again and recurse. It also has
    // to come first, since the lines below work on the view it leaves behind.
    sendSuper<void()>(SFSafariViewControllerClass(), self, _cmd);
    id view = viewIfLoadedOf(self);
    const CGRect bounds = send<CGRect()>(view, SEL_("bounds"));
    send<void(id)>(view, SEL_("setBackgroundColor:"), systemBackgroundColor());
    send<void(id)>(view, SEL_("setTintColor:"), object_getIvar(self, ivars().tint));

    id done = buttonWithType(UIButtonTypeSystem);
    setTitleForState(done, NSStr("Done"), UIControlStateNormal);
    send<void(CGRect)>(done, SEL_("setFrame:"), CGRectMake(kMargin, kBarTop, kDoneWidth, kBarHeight));
    addTarget(done, self, SEL_("done"), UIControlEventTouchUpInside);
    send<void(id)>(view, SEL_("addSubview:"), done);

    // One margin, the button and a second margin: 16 + 60 + 16 = 92. In a view 390 wide the label
    // then gets 390 - 92 - 16 = 282, which leaves a margin at the right edge. The width is
    // computed once, from the bounds at load time.
    const double addressLeft = kMargin * 2 + kDoneWidth;
    const Ref<Object> address
        = adopt(send<id(CGRect)>(send<id()>(UILabelClass(), SEL_("alloc")), SEL_("initWithFrame:"),
            CGRectMake(addressLeft, kBarTop, bounds.size.width - addressLeft - kMargin, kBarHeight)));
    setText(address, send<id()>(object_getIvar(self, ivars().url), SEL_("absoluteString")));
    send<void(id)>(view, SEL_("addSubview:"), address.get());
}

void viewDidAppear(id self, SEL _cmd, bool animated)
{
    sendSuper<void(bool)>(SFSafariViewControllerClass(), self, _cmd, animated);
    const std::string url(NSStringView(send<id()>(object_getIvar(self, ivars().url), SEL_("absoluteString"))));
    // Recorded at every appearance, so a controller that is covered and shown again logs its URL
    // again.
    device::recordEffect("webView", { { "url", plist_new_string(url.c_str()) } });
}

void done(id self, SEL) { dismissViewController(self, true, nullptr); }

} // namespace

Class SFSafariViewControllerClass()
{
    static Class cls = [] {
        // A second copy of the framework (another device root in the same process) finds the
        // class the first one registered.
        if (Class registered = objc_getClass("SFSafariViewController"))
            return registered;
        return defineClass({
            .name = "SFSafariViewController",
            .superclass = UIViewControllerClass(),
            .ivars = { objectIvar("_URL"), objectIvar("_preferredControlTintColor") },
            .methods = {
                { "initWithURL:", initWithURL },
                { "preferredControlTintColor", preferredControlTintColor },
                { "setPreferredControlTintColor:", setPreferredControlTintColor },
                { "loadView", loadView },
                { "viewDidAppear:", viewDidAppear },
                { "done", done },
            },
        });
    }();
    return cls;
}
