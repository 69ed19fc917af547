/*
 * Registers a button class of its own name from the shared glowing-button table, once at the first
 * call, and makes buttons through the matching shared helper.
 */
#include "hosts/springboard/controlcenter/MediaControlsExpandableButton.h"

#include "hosts/springboard/controlcenter/MediaParts.h"

Class MediaControlsExpandableButtonClass()
{
    static Class cls
        = defineClass(host::glowingButtonTable<MediaControlsExpandableButtonClass>("MediaControlsExpandableButton"));
    return cls;
}

id MediaControlsExpandableButtonMake(CGRect frame, const char* symbolName)
{
    return host::makeGlowingButton(MediaControlsExpandableButtonClass(), frame, symbolName);
}
