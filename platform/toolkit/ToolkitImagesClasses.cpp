// Registers the colour, path and image classes as the platform library loads, so that they
// can be found by name from the first moment, as on the device.
#include "platform/toolkit/CGColor.h"
#include "platform/toolkit/CGPath.h"
#include "platform/toolkit/UIBezierPath.h"
#include "platform/toolkit/UIColor.h"
#include "platform/toolkit/UIImage.h"
#include "platform/toolkit/UIImageSymbolConfiguration.h"
#include "platform/toolkit/UIImageView.h"

namespace {

[[gnu::constructor]] void registerToolkitImagesClasses()
{
    CGColorClass();
    UIColorClass();
    CGPathClass();
    UIBezierPathClass();
    UIImageSymbolConfigurationClass();
    UIImageClass();
    UIImageViewClass();
}

} // namespace
