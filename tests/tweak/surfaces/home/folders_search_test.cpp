// The App Library's search, the Home Screen overlay, the open folder's scroll accessory and the
// search backdrop, through the real install path: each host material is retuned over the look
// the host has just given it, each under its own gate, and left as the host made it otherwise.
#include "tests/support/GlassChecks.h"
#include "tests/support/SpringBoardHost.h"

#include "platform/foundation/Geometry.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using glass::MaterialValues;
using glass::valuesOf;

using FoldersAndSearch = SpringBoardTest;

// The +1 reference from alloc and init is handed to the autorelease pool, so callers use the
// controller without releasing it and must not keep it beyond the pool's life.
id makeController(const char* className)
{
    id controller = objc_autorelease(send<id()>(send<id()>(objc_getClass(className), SEL_("alloc")), SEL_("init")));
    // The result is dropped because the call matters for its effect: a UIKit controller builds its
    // view when first asked for it.
    viewOf(controller);
    return controller;
}

// One retuned surface: how to make it, how to make the host (re)style it, which material of it
// is retuned, and that material's look from the host and after the retune.
struct Surface {
    const char* label;
    // Captureless lambdas convert to these plain function pointers, so a row holds no state and
    // each call to `make` yields a fresh object.
    id (*make)();
    void (*restyle)(id surface);
    id (*material)(id surface);
    // Both looks are filled by position: the flags for filtering and the dynamic recipe, the
    // recipe number, the weighting, two group names, then clipping.
    MaterialValues hostLook;
    MaterialValues retuned;
};

const Surface kSearchBackground { "library search background (S1)",
    [] { return makeController("SBHLibrarySearchController"); }, [](id search) { viewWillAppear(search, true); },
    [](id search) { return field(search, "_searchBackgroundView"); },
    { false, true, 5, 1.0, "librarySearch", "librarySearch", false }, { true, false, 20, 0.5, "", "", false } };

// The only row that ends on recipe 21 with a weighting of 0.25; the other four end on recipe 20.
const Surface kSearchField { "library search field (S2)",
    [] { return glass::makeView("SBHSearchTextField", CGRectMake(16, 56, 358, 40)); },
    [](id textField) { send<void()>(textField, SEL_("updateVisualStyling")); },
    [](id textField) { return field(textField, "_backgroundView"); },
    { false, true, 4, 1.0, "librarySearchField", "librarySearchField", false },
    { true, false, 21, 0.25, "", "", true } };

// Neither weighting nor clipping is retuned here: the host's stay.
const Surface kOverlay { "home screen overlay (S3)", [] { return makeController("SBHomeScreenOverlayViewController"); },
    [](id overlay) { send<void()>(overlay, SEL_("_updateBackgroundView")); },
    [](id overlay) { return backgroundViewOf(overlay); },
    { false, true, 5, 1.0, "homeScreenOverlay", "homeScreenOverlay", false }, { true, false, 20, 1.0, "", "", false } };

// Filtering and the dynamic recipe are not retuned here: the host's stay.
const Surface kFolderAccessory { "folder scroll accessory (S4)",
    [] { return glass::makeView("SBFolderScrollAccessoryView", CGRectMake(150, 600, 90, 26)); },
    [](id accessory) { layoutPass(moveIntoWindow(accessory)); },
    [](id accessory) { return backgroundViewOf(accessory); },
    { false, true, 1, 1.0, "folderScrollAccessory", "folderScrollAccessory", false },
    { false, true, 20, 0.5, "", "", true } };

const Surface kSearchBackdrop { "search backdrop (S5)",
    [] { return glass::makeView("SBSearchBackdropView", CGRectMake(0, 0, 390, 844)); },
    [](id backdrop) {
        // Taken out first so that a second restyle is again a real move into a window; a backdrop
        // already there would not enter it anew.
        removeFromSuperview(backdrop);
        moveIntoWindow(backdrop);
    },
    [](id backdrop) { return field(backdrop, "_materialView"); },
    { false, true, 3, 1.0, "searchBackdrop", "searchBackdrop", false }, { true, false, 20, 0.5, "", "", true } };

using Switches = std::vector<std::pair<const char*, bool>>;

std::string describe(const Switches& switches)
{
    std::string text;
    // The parentheses are needed because + binds tighter than ?:. Widget on and library off gives
    // "widgetEffects on, libraryEffects off, ", with the trailing comma kept, as the text only
    // labels failures.
    for (const auto& [key, on] : switches)
        text += std::string(key) + (on ? " on, " : " off, ");
    return text;
}

// The host's look is spoiled first, so only the host's own styling can bring it back.
MaterialValues valuesAfterRestyle(const Surface& surface)
{
    id made = surface.make();
    // Fetched once and read again after the restyle, so the result counts only if the host
    // restyles this same object in place.
    id material = surface.material(made);
    // A non-fatal check, since ASSERT_NE needs a function that returns void and this one returns
    // values.
    EXPECT_NE(material, nullptr);
    // No row uses recipe 2 in either look, so a restyle that leaves the material alone matches
    // neither expectation.
    setRecipe(material, 2L);
    surface.restyle(made);
    return valuesOf(material);
}

TEST_F(FoldersAndSearch, EachRetuneFollowsItsOwnGate)
{
    struct Case {
        const Surface& surface;
        Switches switches;
        bool retuned;
    };
    // With these nine switches off the folder accessory must still be retuned, which shows that
    // none of them gates it.
    const Switches allSurfacesOff { { "iconEffects", false }, { "widgetEffects", false }, { "dockEffects", false },
        { "notificationEffects", false }, { "quickActionEffects", false }, { "libraryEffects", false },
        { "folderEffects", false }, { "spotlightEffects", false }, { "menuEffects", false } };
    // Either of its two switches opens the overlay's gate, so only both off keeps the host's look.
    // The backdrop's rows set libraryEffects opposite to spotlightEffects, so a retune that
    // followed the wrong one would fail both.
    const Case cases[] = {
        { kSearchBackground, { { "libraryEffects", true } }, true },
        { kSearchBackground, { { "libraryEffects", false } }, false },
        { kSearchField, { { "libraryEffects", true } }, true },
        { kSearchField, { { "libraryEffects", false } }, false },
        { kOverlay, { { "widgetEffects", true }, { "libraryEffects", true } }, true },
        { kOverlay, { { "widgetEffects", true }, { "libraryEffects", false } }, true },
        { kOverlay, { { "widgetEffects", false }, { "libraryEffects", true } }, true },
        { kOverlay, { { "widgetEffects", false }, { "libraryEffects", false } }, false },
        { kFolderAccessory, allSurfacesOff, true },
        { kFolderAccessory, { { "folderEffects", true } }, true },
        { kSearchBackdrop, { { "spotlightEffects", true }, { "libraryEffects", false } }, true },
        { kSearchBackdrop, { { "spotlightEffects", false }, { "libraryEffects", true } }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.surface.label) + " with " + describe(c.switches));
        // Nothing in the loop resets settings between rows, so a row has to name each switch its
        // result depends on.
        for (const auto& [key, on] : c.switches)
            setSetting(key, on);
        // The whole set of values is compared, so changing one that the row leaves to the host
        // fails as well.
        EXPECT_EQ(valuesAfterRestyle(c.surface), c.retuned ? c.surface.retuned : c.surface.hostLook);
    }
}

// The second restyle starts from a material that is already retuned. No switch is set here, so the
// result rests on the fixture's starting settings.
TEST_F(FoldersAndSearch, TheRetuneWinsOverTheHostsLookAtEveryRestyle)
{
    for (const Surface* surface :
        { &kSearchBackground, &kSearchField, &kOverlay, &kFolderAccessory, &kSearchBackdrop }) {
        SCOPED_TRACE(surface->label);
        id made = surface->make();
        surface->restyle(made);
        surface->restyle(made);
        EXPECT_EQ(valuesOf(surface->material(made)), surface->retuned);
    }
}

TEST_F(FoldersAndSearch, ASwitchTurnedOnReachesTheNextRestyleOfTheSameSurface)
{
    setSetting("widgetEffects", false);
    // Both must be off, as either one alone would retune the overlay.
    setSetting("libraryEffects", false);
    id overlay = kOverlay.make();
    kOverlay.restyle(overlay);
    // Fatal, because the later check proves nothing if the overlay was retuned from the start.
    ASSERT_EQ(valuesOf(kOverlay.material(overlay)), kOverlay.hostLook);

    setSetting("widgetEffects", true);
    // The same overlay object is used again, so a gate read just once, at creation or first
    // styling, would fail here.
    kOverlay.restyle(overlay);
    EXPECT_EQ(valuesOf(kOverlay.material(overlay)), kOverlay.retuned);
}

TEST_F(FoldersAndSearch, TheSearchFieldsPlaceholderLosesItsFiltersOnlyUnderLibraryEffects)
{
    for (bool libraryEffects : { false, true }) {
        SCOPED_TRACE(libraryEffects ? "libraryEffects on" : "libraryEffects off");
        setSetting("libraryEffects", libraryEffects);
        // A new field for each pass, so neither sees what the other did to the label.
        id textField = kSearchField.make();
        moveIntoWindow(textField); // the field styles itself as it enters a window
        id placeholderLayer = glass::layerOf(field(textField, "_placeholderLabel"));
        // With the switch off the filters must be present, which also proves the host sets some;
        // with it on they must be null.
        EXPECT_EQ(filtersOf(placeholderLayer) == nullptr, libraryEffects);
    }
}

} // namespace
