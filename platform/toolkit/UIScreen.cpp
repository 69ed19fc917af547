/*
 * Provides the one main screen object, whose size, scale, safe-area insets and idiom come from a
 * device profile on disk, or from the values of a default phone. The first request for the screen
 * creates it and runs loadProfile, which gathers everything in local variables and then writes it
 * to the instance variables; the getters just read those. Each profile key is checked separately,
 * so one bad entry costs its own value and a log line, not the whole profile. A reload writes into
 * the same object.
 */
#include "platform/toolkit/UIScreen.h"

#include "platform/foundation/CollectionMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/Geometry.h"
#include "platform/foundation/NSDictionary.h"
#include "platform/foundation/NSNumber.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/PropertyListObjects.h"
#include "platform/foundation/SystemLog.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/LookedUpOnce.h"
#include "platform/toolkit/UITraitCollection.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace {

// A path as the device sees it. device::resolve turns it into the real file, while log lines show
// it in this form.
constexpr const char* kProfilePath = "/System/Library/CoreServices/DeviceProfile.plist";
// Size in points: at scale 3 this is 1170 by 2532 pixels. Each default also stands in for a single
// key that is missing or unusable.
constexpr double kDefaultWidth = 390;
constexpr double kDefaultHeight = 844;
constexpr double kDefaultScale = 3;
// The status bar's and the home indicator's heights of the default phone.
constexpr double kDefaultStatusBarHeight = 47;
constexpr double kDefaultHomeIndicatorHeight = 34;

// Filled by lookedUpOnce, so the getters do not search by name on each call. The names must match
// the rows in UIScreenClass.
struct ScreenIvars {
    Ivar bounds = class_getInstanceVariable(UIScreenClass(), "_bounds");
    Ivar scale = class_getInstanceVariable(UIScreenClass(), "_scale");
    Ivar insets = class_getInstanceVariable(UIScreenClass(), "_safeAreaInsets");
    Ivar traits = class_getInstanceVariable(UIScreenClass(), "_traitCollection");
};

const ScreenIvars& ivars() { return lookedUpOnce<ScreenIvars>(); }

// The idiom the profile's DeviceIdiom names, or phone (with a log line when the key is there
// but names no idiom).
long idiomOf(id profile)
{
    id value = objectForKey(profile, NSStr("DeviceIdiom"));
    if (!value)
        return UIUserInterfaceIdiomPhone;
    // A value that is not a string becomes an empty name, which matches nothing below and so ends
    // in the log line.
    const std::string_view name = isNSString(value) ? NSStringView(value) : std::string_view {};
    // The first entry spells out std::pair so that the list's element type can be deduced. Names
    // match exactly: "Pad" is not "pad" and falls back to phone.
    for (const auto& [known, idiom] : { std::pair { "phone", UIUserInterfaceIdiomPhone },
             { "pad", UIUserInterfaceIdiomPad }, { "tv", UIUserInterfaceIdiomTV },
             { "carplay", UIUserInterfaceIdiomCarPlay }, { "mac", UIUserInterfaceIdiomMac } }) {
        if (name == known)
            return idiom;
    }
    device::systemLog(std::string("UIScreen: ") + kProfilePath + ": DeviceIdiom names no idiom; using phone");
    return UIUserInterfaceIdiomPhone;
}

// A positive number under `key` of the profile, or `fallback` (with a log line when the key
// is there but holds something else).
double positiveNumber(id profile, const char* key, double fallback)
{
    id value = objectForKey(profile, NSStr(key));
    if (!value)
        return fallback;
    // NAN marks a value of the wrong type. It fails the test below just as zero, a negative number
    // or infinity does, so all bad values share one path.
    const double number = isNSNumber(value) ? doubleValueOf(value) : NAN;
    if (std::isfinite(number) && number > 0)
        return number;
    char line[200];
    // Bounded by the buffer: an overlong message is cut, not written past the end.
    std::snprintf(
        line, sizeof line, "UIScreen: %s: %s is not a positive number; using %g", kProfilePath, key, fallback);
    device::systemLog(line);
    return fallback;
}

// A number of at least zero under `key` of the profile, or `fallback` (with a log line when the
// key is there but holds something else).
double inset(id profile, const char* key, double fallback)
{
    id value = objectForKey(profile, NSStr(key));
    if (!value)
        return fallback;
    const double number = isNSNumber(value) ? doubleValueOf(value) : NAN;
    // Zero is accepted here, unlike in positiveNumber: a screen without a home indicator has a
    // height of 0, but no usable screen has a width of 0.
    if (std::isfinite(number) && number >= 0)
        return number;
    char line[200];
    std::snprintf(
        line, sizeof line, "UIScreen: %s: %s is not a number of at least 0; using %g", kProfilePath, key, fallback);
    device::systemLog(line);
    return fallback;
}

// Sets the screen's size, scale and safe-area insets from the device profile.
void loadProfile(id screen)
{
    // Releases the temporary objects made while reading the profile when this function returns,
    // whether or not the caller has a pool.
    AutoreleasePool pool;
    double width = kDefaultWidth;
    double height = kDefaultHeight;
    double scale = kDefaultScale;
    long idiom = UIUserInterfaceIdiomPhone;
    // Left and right insets are 0 and no profile key changes them.
    UIEdgeInsets insets = UIEdgeInsetsMake(kDefaultStatusBarHeight, 0, kDefaultHomeIndicatorHeight, 0);
    const std::filesystem::path file = device::resolve(kProfilePath);
    std::error_code error;
    // The overload with an error code does not throw. A missing file, or one that cannot be
    // examined, leaves the defaults in place without a log line.
    if (std::filesystem::exists(file, error)) {
        std::string reason;
        device::PlistPtr root = device::readPropertyListFile(file, &reason);
        id profile = root ? objectFromPlist(root.get()) : nullptr;
        if (isNSDictionary(profile)) {
            // The current default is passed in as the fallback. A profile holding just a
            // ScreenWidth of 430 gives a screen of 430 by 844 at scale 3.
            width = positiveNumber(profile, "ScreenWidth", width);
            height = positiveNumber(profile, "ScreenHeight", height);
            scale = positiveNumber(profile, "ScreenScale", scale);
            idiom = idiomOf(profile);
            insets.top = inset(profile, "StatusBarHeight", insets.top);
            insets.bottom = inset(profile, "HomeIndicatorHeight", insets.bottom);
        } else {
            // An empty reason is taken to mean that the file was read but its root is not a
            // dictionary.
            device::systemLog("UIScreen: unusable device profile, using the default screen: "
                + (reason.empty() ? file.string() + " does not hold a dictionary" : reason));
        }
    }
    object_ivarStorage<CGRect>(screen, ivars().bounds) = CGRectMake(0, 0, width, height);
    object_ivarStorage<double>(screen, ivars().scale) = scale;
    object_ivarStorage<UIEdgeInsets>(screen, ivars().insets) = insets;
    object_setIvar(screen, ivars().traits,
        send<id(long)>(UITraitCollectionClass(), SEL_("traitCollectionWithUserInterfaceIdiom:"), idiom));
}

id mainScreenObject()
{
    // Created once and kept for the life of the process. loadProfile gets the object as an
    // argument and must not ask for the main screen itself, since re-entering this initializer is
    // undefined.
    static id screen = [] {
        id made = class_createInstance(UIScreenClass());
        loadProfile(made);
        return made;
    }();
    return screen;
}

id mainScreen(id, SEL) { return mainScreenObject(); }
// Answers a copy, as scale and safeAreaInsets do, so a caller that keeps it does not see a later
// reload.
CGRect bounds(id self, SEL) { return object_ivarStorage<CGRect>(self, ivars().bounds); }
double scale(id self, SEL) { return object_ivarStorage<double>(self, ivars().scale); }
id traitCollection(id self, SEL) { return object_getIvar(self, ivars().traits); }
UIEdgeInsets safeAreaInsets(id self, SEL) { return object_ivarStorage<UIEdgeInsets>(self, ivars().insets); }

} // namespace

// `mainScreen` sits among the class methods, so it is sent to UIScreen itself, while the other
// messages go to the object it answers.
Class UIScreenClass()
{
    static Class cls = defineClass({
        .name = "UIScreen",
        .superclass = objc_getClass("NSObject"),
        .ivars = {
            scalarIvar<CGRect>("_bounds"),
            scalarIvar<double>("_scale"),
            scalarIvar<UIEdgeInsets>("_safeAreaInsets"),
            objectIvar("_traitCollection"),
        },
        .methods = {
            { "bounds", bounds },
            { "scale", scale },
            { "traitCollection", traitCollection },
            { "safeAreaInsets", safeAreaInsets },
        },
        .classMethods = {
            { "mainScreen", mainScreen },
        },
    });
    return cls;
}

namespace device {

// Reads the profile again into the existing object, so pointers to the screen stay valid and
// answer the new values. Keys no longer in the profile return to the defaults, not to their
// previous values.
void reloadMainScreenForTesting() { loadProfile(mainScreenObject()); }

} // namespace device
