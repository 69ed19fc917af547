#pragma once
// The system sound service, found by name as the device's AudioToolbox exports it.
#include <cstdint>

using SystemSoundID = std::uint32_t;

// Plays the system sound `soundID` (1519 is the light tap of a switch). Nothing is heard
// here; the sound is recorded as "sound" in the effects log (Effects.h).
extern "C" void AudioServicesPlaySystemSound(SystemSoundID soundID);
