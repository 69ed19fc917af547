// lumiqa-stage-wallpaper ROOT: draws the home screen's wallpaper into the device root the build
// stages, at the screen size of its device profile, so that `lumiqa-sim root init` only copies it.
#include "sim/render/HomeWallpaper.h"

#include "platform/foundation/DeviceRoot.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumiqa-stage-wallpaper ROOT\n");
        return 2;
    }
    try {
        device::setRoot(argv[1]);
        sim::stageHomeWallpaper();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lumiqa-stage-wallpaper: %s\n", error.what());
        return 1;
    }
    return 0;
}
