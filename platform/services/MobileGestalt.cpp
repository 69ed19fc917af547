/*
 * Answers questions about the device from its profile, a property list. MGCopyAnswer matches the
 * question's text exactly; the product type is passed on as it stands, while the device class is
 * translated from the profile's idiom through a small table. Nothing is kept between calls, so an
 * edited profile shows in the next answer.
 */
#include "platform/services/MobileGestalt.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/PropertyList.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr const char* kProfilePath = "/System/Library/CoreServices/DeviceProfile.plist";

// The text under `key` of the device profile; none when there is no such text.
std::optional<std::string> profileText(const char* key)
{
    const device::PlistPtr profile = device::readPropertyListFile(device::resolve(kProfilePath));
    // The type of a null node is PLIST_NONE, so an unread file, a root that is no dictionary and a
    // missing key all end in the same empty result below.
    plist_t node = plist_get_node_type(profile.get()) == PLIST_DICT ? plist_dict_get_item(profile.get(), key) : nullptr;
    if (plist_get_node_type(node) != PLIST_STRING)
        return std::nullopt;
    const char* text = plist_get_string_ptr(node, nullptr);
    return std::string(text ? text : "");
}

std::optional<std::string> deviceClass()
{
    static constexpr std::array<std::pair<std::string_view, const char*>, 4> kClasses { {
        { "phone", "iPhone" },
        { "pad", "iPad" },
        { "tv", "AppleTV" },
        { "mac", "Mac" },
    } };
    // The comparison is exact: "pad" gives "iPad", while "Pad" or an idiom outside the table gives
    // no answer.
    const std::string idiom = profileText("DeviceIdiom").value_or("phone");
    for (const auto& [name, className] : kClasses) {
        if (idiom == name)
            return className;
    }
    return std::nullopt;
}

} // namespace

extern "C" id MGCopyAnswer(id question)
{
    const std::string_view asked = NSStringView(question);
    std::optional<std::string> answer;
    if (asked == "ProductType")
        answer = profileText("ProductType");
    else if (asked == "DeviceClass")
        answer = deviceClass();
    // leak() gives up the local reference without releasing it, which is how the caller comes to
    // own it.
    return answer ? NSStrRef(*answer).leak() : nullptr;
}
