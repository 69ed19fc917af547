#pragma once
// The LumiqaPreferences bundle as the Settings app finds it: a scratch copy of the device root
// the build staged (without its settings), set as the device root for the whole test binary,
// and the pane bundle under the jailbreak root loaded from it.
//
// The defaults store binds to the device root at its first use, so the whole test binary shares
// one root; each test starts with the pane's domain empty and the system log clear.
#include "platform/foundation/DefaultsMessages.h"
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/SystemLog.h"
#include "tests/support/LogLines.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline constexpr const char* kPaneBundlePath = "/var/jb/Library/PreferenceBundles/LumiqaPreferences.bundle";
inline constexpr const char* kPaneDomain = "com.dravik.lumiqa";

class LumiqaPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stagedRoot();
        ASSERT_TRUE(loadBundle(paneBundle()));
        clearDomain();
        device::clearSystemLogForTesting();
    }
    void TearDown() override { clearDomain(); }

    static id paneBundle() { return bundleWithPath(NSStr(kPaneBundlePath)); }

    static void clearDomain() { removePersistentDomainForName(standardUserDefaults(), NSStr(kPaneDomain)); }
    static id stored(const char* key)
    {
        return objectForKeyInDomain(standardUserDefaults(), NSStr(key), NSStr(kPaneDomain));
    }
    static void store(const char* key, id value)
    {
        setObjectForKeyInDomain(standardUserDefaults(), value, NSStr(key), NSStr(kPaneDomain));
        ASSERT_TRUE(synchronize(standardUserDefaults()));
    }

    AutoreleasePool m_pool;

private:
    static const std::filesystem::path& stagedRoot()
    {
        // Made before the shared store, so removed after it.
        static const TemporaryRoot root {
            { .contents = RootContents::CopyOfBuild, .use = RootUse::ThisProcess, .stem = "lumiqa-pane" }
        };
        return root.path();
    }
};
