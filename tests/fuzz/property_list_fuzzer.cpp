// The property-list reader, all three forms, through parsePropertyList: the one entry the
// defaults store and the tweak loader both read files with. Whatever it accepts must be
// storable and must write, in either form, bytes that read back.
#include "tests/fuzz/FuzzFiles.h"

#include "platform/foundation/PropertyList.h"

namespace {

void checkWritesBack(plist_t root, device::PlistFormat format)
{
    char* bytes = nullptr;
    uint32_t length = 0;
    if (format == device::PlistFormat::Binary)
        plist_to_bin(root, &bytes, &length);
    else
        plist_to_xml(root, &bytes, &length);
    fuzz::check(bytes && length > 0, "an accepted tree does not serialise");
    std::string error;
    device::PlistPtr back = device::parsePropertyList({ bytes, length }, &error);
    if (format == device::PlistFormat::Binary)
        plist_to_bin_free(bytes);
    else
        plist_to_xml_free(bytes);
    fuzz::check(back != nullptr, "an accepted tree does not read back once written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    device::PlistPtr root = device::parsePropertyList(fuzz::bytesOf(data, size));
    if (!root)
        return 0;
    fuzz::check(device::isStorablePropertyList(root.get()), "an accepted tree is not storable");
    checkWritesBack(root.get(), device::PlistFormat::Binary);
    checkWritesBack(root.get(), device::PlistFormat::Xml);
    return 0;
}
