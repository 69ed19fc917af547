// Registers the view, layer, controller and alert classes as the platform library loads, so
// that they can be found by name from the first moment, as on the device.
#include "platform/toolkit/CAGradientLayer.h"
#include "platform/toolkit/CALayer.h"
#include "platform/toolkit/SafeAreas.h"
#include "platform/toolkit/UIAlertAction.h"
#include "platform/toolkit/UIAlertController.h"
#include "platform/toolkit/UIApplication.h"
#include "platform/toolkit/UIDevice.h"
#include "platform/toolkit/UIGestureRecognizer.h"
#include "platform/toolkit/UIScreen.h"
#include "platform/toolkit/UITraitCollection.h"
#include "platform/toolkit/UIView.h"
#include "platform/toolkit/UIViewController.h"
#include "platform/toolkit/UIViewControllerPresentation.h"
#include "platform/toolkit/UIWindow.h"

namespace {

[[gnu::constructor]] void registerToolkitClasses()
{
    CALayerClass();
    UIViewClass();
    UIWindowClass();
    CAGradientLayerClass();
    UIViewControllerClass();
    device::installViewControllerPresentation();
    device::installSafeAreas();
    UIAlertActionClass();
    UIAlertControllerClass();
    UIScreenClass();
    UIDeviceClass();
    UIGestureRecognizerClass();
    UITapGestureRecognizerClass();
    UILongPressGestureRecognizerClass();
    UITraitCollectionClass();
    UIApplicationClass();
}

} // namespace
