/*
 * Turns a request for a system sound into a recorded effect.
 */
#include "platform/services/AudioServices.h"

#include "platform/foundation/Effects.h"

extern "C" void AudioServicesPlaySystemSound(SystemSoundID soundID)
{
    device::recordEffect("sound", { { "sound", plist_new_uint(soundID) } });
}
