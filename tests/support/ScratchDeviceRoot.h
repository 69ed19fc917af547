#pragma once
// A scratch folder that is the device root while the object lives: the previous root comes back
// when it goes, the system version is read afresh on both sides, and the system log starts empty.
#include "platform/foundation/DeviceRoot.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/SystemVersion.h"
#include "tests/support/ScratchFolder.h"

#include <filesystem>
#include <string_view>

class ScratchDeviceRoot {
public:
    explicit ScratchDeviceRoot(std::string_view stem)
        : m_folder(stem)
    {
        device::setRoot(m_folder.path());
        device::reloadSystemVersionForTesting();
        device::clearSystemLogForTesting();
    }
    ~ScratchDeviceRoot()
    {
        device::setRoot(m_previous);
        device::reloadSystemVersionForTesting();
    }
    ScratchDeviceRoot(const ScratchDeviceRoot&) = delete;
    ScratchDeviceRoot& operator=(const ScratchDeviceRoot&) = delete;

    const std::filesystem::path& path() const { return m_folder.path(); }

private:
    std::filesystem::path m_previous { device::root() };
    ScratchFolder m_folder;
};
