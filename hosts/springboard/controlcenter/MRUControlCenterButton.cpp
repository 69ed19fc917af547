/*
 * Registers a button class from the shared glowing-button table, once at the first call, and makes
 * buttons through the matching shared helper.
 */
#include "hosts/springboard/controlcenter/MRUControlCenterButton.h"

#include "hosts/springboard/controlcenter/MediaParts.h"

Class MRUControlCenterButtonClass()
{
    static Class cls = defineClass(host::glowingButtonTable<MRUControlCenterButtonClass>("MRUControlCenterButton"));
    return cls;
}

id MRUControlCenterButtonMake(CGRect frame, const char* symbolName)
{
    return host::makeGlowingButton(MRUControlCenterButtonClass(), frame, symbolName);
}
