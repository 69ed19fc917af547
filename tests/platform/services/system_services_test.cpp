// Sounds, the pasteboard and URL opening: each answers as the device's would and records what
// it was asked in the effects log; the C services are found by name, as callers bind them.
#include "platform/foundation/Block.h"
#include "platform/foundation/Effects.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/RunLoop.h"
#include "platform/services/AudioServices.h"
#include "platform/services/MobileGestalt.h"
#include "platform/services/UIPasteboard.h"
#include "platform/toolkit/UIApplication.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using device::RunLoop;

class SystemServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        device::clearEffectsForTesting();
        RunLoop::main().resetForTesting();
    }
    void TearDown() override { device::clearEffectsForTesting(); }

    // The kinds of the effects recorded so far, in order.
    static std::vector<std::string> kinds()
    {
        std::vector<std::string> out;
        for (const device::Effect& effect : device::recordedEffects())
            out.push_back(effect.kind);
        return out;
    }
    // Field `name` of the last effect, as text; none when it is not text or not there.
    static std::optional<std::string> lastText(const char* name)
    {
        const std::vector<device::Effect> all = device::recordedEffects();
        plist_t node = all.empty() ? nullptr : plist_dict_get_item(all.back().fields.get(), name);
        if (plist_get_node_type(node) != PLIST_STRING)
            return std::nullopt;
        return std::string(plist_get_string_ptr(node, nullptr));
    }

    AutoreleasePool m_pool;
};

TEST_F(SystemServices, ArePresentByTheirDeviceNames)
{
    EXPECT_EQ(
        dlsym(RTLD_DEFAULT, "AudioServicesPlaySystemSound"), reinterpret_cast<void*>(&AudioServicesPlaySystemSound));
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "MGCopyAnswer"), reinterpret_cast<void*>(&MGCopyAnswer));
    for (const char* name : { "SBSRelaunchAction", "FBSSystemService", "UIPasteboard" })
        EXPECT_NE(objc_getClass(name), nullptr) << name;
}

TEST_F(SystemServices, EachSoundPlayedIsRecordedWithItsIdentifier)
{
    AudioServicesPlaySystemSound(1519);
    AudioServicesPlaySystemSound(1519);
    const std::vector<device::Effect> all = device::recordedEffects();
    ASSERT_EQ(all.size(), 2U) << "once per call";
    uint64_t sound = 0;
    plist_get_uint_val(plist_dict_get_item(all[1].fields.get(), "sound"), &sound);
    EXPECT_EQ(all[1].kind, "sound");
    EXPECT_EQ(sound, 1519U);
}

TEST_F(SystemServices, GeneralPasteboardKeepsACopyOfTheLastStringWritten)
{
    id pasteboard = send<id()>(UIPasteboardClass(), SEL_("generalPasteboard"));
    EXPECT_EQ(pasteboard, send<id()>(UIPasteboardClass(), SEL_("generalPasteboard"))) << "one per process";

    id report = NSStr("https://example.invalid/issues/new?title=%5BBUG%5D+crash");
    send<void(id)>(pasteboard, SEL_("setString:"), report);
    EXPECT_EQ(NSStringView(send<id()>(pasteboard, SEL_("string"))), NSStringView(report));
    EXPECT_EQ(lastText("string"), NSStringView(report));

    send<void(id)>(pasteboard, SEL_("setString:"), nullptr);
    EXPECT_EQ(send<id()>(pasteboard, SEL_("string")), nullptr);
    EXPECT_EQ(lastText("string"), std::nullopt) << "a clear records no text";
    EXPECT_EQ(kinds(), (std::vector<std::string> { "pasteboard", "pasteboard" }));
}

struct OpenCase {
    const char* name;
    const char* url;
    bool opens;
};

std::ostream& operator<<(std::ostream& out, const OpenCase& open) { return out << open.name; }

class OpenURL : public SystemServices, public ::testing::WithParamInterface<OpenCase> { };

TEST_P(OpenURL, CompletionHearsWhetherTheDeviceOpensTheScheme)
{
    id application = send<id()>(UIApplicationClass(), SEL_("sharedApplication"));
    id url = NSURLWithString(GetParam().url);
    ASSERT_NE(url, nullptr);
    std::optional<bool> heard;
    send<void(id, id, id)>(application, SEL_("openURL:options:completionHandler:"), url, nullptr,
        makeBlock(std::function<void(bool)>([&heard](bool opened) { heard = opened; })));

    EXPECT_FALSE(heard.has_value()) << "the completion runs on the run loop, not inside the call";
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(heard, GetParam().opens);
    EXPECT_EQ(send<bool(id)>(application, SEL_("canOpenURL:"), url), GetParam().opens);
    EXPECT_EQ(kinds(), std::vector<std::string> { "openURL" });
    EXPECT_EQ(lastText("url"), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(Schemes, OpenURL,
    ::testing::Values(OpenCase { "Https", "https://example.invalid/profile", true },
        OpenCase { "HttpInCapitals", "HTTP://example.invalid", true },
        OpenCase { "Settings", "prefs:root=Lumiqa", true }, OpenCase { "Mail", "mailto:someone@example.invalid", true },
        OpenCase { "Phone", "tel:123", false }, OpenCase { "UnknownApp", "lumiqa-nowhere://x", false }),
    CaseName());

TEST_F(SystemServices, OpeningWithoutACompletionOrAURLOnlyRecords)
{
    id application = send<id()>(UIApplicationClass(), SEL_("sharedApplication"));
    send<void(id, id, id)>(application, SEL_("openURL:options:completionHandler:"),
        NSURLWithString("https://example.invalid"), nullptr, nullptr);
    send<void(id, id, id)>(application, SEL_("openURL:options:completionHandler:"), nullptr, nullptr, nullptr);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(kinds(), (std::vector<std::string> { "openURL", "openURL" }));
    EXPECT_EQ(lastText("url"), "");
}

} // namespace
