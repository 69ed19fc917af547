// The tweak loader's filter reading: the input is the filter plist beside a dylib in the
// device's tweak folder. Any bytes either select the dylib (which then fails to load: it is
// not a library) or skip it with a reason; none may stop the process.
#include "tests/fuzz/FuzzFiles.h"

#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/SystemLog.h"
#include "platform/substrate/TweakLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path folder = [] {
        device::setRoot(fuzz::scratchFolder() / "loader-root");
        std::filesystem::path tweaks = device::resolve("/Library/MobileSubstrate/DynamicLibraries");
        fuzz::writeFile(tweaks / "Fuzzed.dylib", "not a library");
        return tweaks;
    }();
    const std::string_view bytes = fuzz::bytesOf(data, size);
    fuzz::writeFile(folder / "Fuzzed.plist", bytes);
    device::clearSystemLogForTesting();

    const std::vector<device::TweakOutcome> report = device::loadTweaks("com.apple.springboard", "SpringBoard");
    fuzz::check(report.size() == 1 && !report[0].loaded && !report[0].reason.empty(), "no reason for the outcome");
    if (!device::parsePropertyList(bytes))
        fuzz::check(report[0].reason.find("unusable filter") == 0, "an unreadable filter was used");
    // Lines kept past the input would look to libFuzzer like a leak, and it would check the whole
    // heap after every input that logged.
    device::clearSystemLogForTesting();
    return 0;
}
