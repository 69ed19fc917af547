// The App Library's categories, through the real install path: while "libraryEffects" is on the
// pod backgrounds cannot be shown, and each category icon controller hides its host background
// and lays a glass material view of its own exactly over it.
#include "tests/support/GlassChecks.h"
#include "tests/support/SpringBoardHost.h"

#include "platform/foundation/Geometry.h"
#include "platform/materials/MaterialMessages.h"
#include "platform/toolkit/ConstraintMessages.h"
#include "platform/toolkit/ControllerMessages.h"
#include "platform/toolkit/LayerMessages.h"
#include "platform/toolkit/LayoutConstraints.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>
#include <string>

namespace {

using glass::layerOf;

using LibraryCategories = SpringBoardTest;

// The side of 170 gives the corner radius checked further down: 170 * 0.16 = 27.2.
constexpr CGRect kPodFrame = CGRectMake(20, 120, 170, 170);

// What the host last received through setHidden: (UIView keeps its layer's flag in step).
bool hostHidden(id view) { return send<bool()>(layerOf(view), SEL_("hidden")); }

id makeCategory()
{
    // alloc and init hand over an owned reference; autorelease gives it up later, so callers use
    // the controller without releasing it.
    return objc_autorelease(
        send<id()>(send<id()>(objc_getClass("SBHLibraryCategoryIconViewController"), SEL_("alloc")), SEL_("init")));
}
// Reads the field directly because the backgroundView getter has a side effect: it hides or shows
// the view according to the switch, which would spoil what the tests want to observe.
id hostBackgroundOf(id category) { return field(category, "_backgroundView"); }

// Where `child` stands among `parent`'s subviews, back to front; -1 when it is not there.
long indexIn(id parent, id child)
{
    const auto subviews = glass::subviewsOf(parent);
    const auto found = std::find(subviews.begin(), subviews.end(), child);
    return found == subviews.end() ? -1 : static_cast<long>(found - subviews.begin());
}

// The controller's view moved into `window` (a new one when none is given), taken out of the
// window it was in first: each such move is an appearance, with viewWillAppear:.
id appear(id category, id window = nullptr)
{
    // Harmless for a view that has no superview yet, so the first appearance and later ones take
    // the same path.
    removeFromSuperview(viewOf(category));
    return moveIntoWindow(viewOf(category), window);
}

// The glass is where the host background is: once among the view's subviews, directly above
// the background, with the background's radius and the look of clipped continuous corners.
void expectGlassOverBackground(id category)
{
    id material = materialViewOf(category);
    id background = hostBackgroundOf(category);
    // A failure here ends only this helper; the calling test carries on after it.
    ASSERT_NE(material, nullptr);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(glass::countOf(viewOf(category), material), 1);
    // Comparing neighbouring indices also fails when some other view has slipped in between: a
    // background at 0 requires the glass at exactly 1.
    EXPECT_EQ(indexIn(viewOf(category), material), indexIn(viewOf(category), background) + 1);
    EXPECT_TRUE(hostHidden(background));
    id materialLayer = layerOf(material);
    EXPECT_TRUE(hasContinuousCorners(materialLayer));
    EXPECT_TRUE(masksToBounds(materialLayer));
    EXPECT_TRUE(clipsToBounds(material));
    // Compared with the background instead of a fixed number, because the host decides that radius
    // as the controller appears.
    EXPECT_EQ(cornerRadiusOf(materialLayer), cornerRadiusOf(layerOf(background)));
}

TEST_F(LibraryCategories, PodBackgroundsTakeTheFlagOrTheSwitch)
{
    struct Case {
        bool libraryEffects;
        bool flag;
        bool expected; // what the host receives and what hidden answers
    };
    // The expected value is the switch or the flag. In the third row the caller passes NO and the
    // host still receives YES.
    const Case cases[] = {
        { false, false, false },
        { false, true, true },
        { true, false, true },
        { true, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("libraryEffects ") + (c.libraryEffects ? "on" : "off")
            + ", setHidden: " + (c.flag ? "YES" : "NO"));
        setSetting("libraryEffects", c.libraryEffects);
        // A new pod for each row, so no hidden state is carried over from the row before.
        id pod = glass::makeView("SBHLibraryCategoryPodBackgroundView", kPodFrame);
        setHidden(pod, c.flag);
        // The setter and the getter are checked apart: this one shows what was passed on to the
        // host, the next what a caller is told.
        EXPECT_EQ(hostHidden(pod), c.expected);
        EXPECT_EQ(isHidden(pod), c.expected);
    }
}

TEST_F(LibraryCategories, APodShownByTheHostAnswersHiddenAndEndsEveryLayoutPassHidden)
{
    // The switch starts off to get a pod that the host really shows; with it on, setHidden: could
    // not produce one.
    setSetting("libraryEffects", false);
    id pod = glass::makeView("SBHLibraryCategoryPodBackgroundView", kPodFrame);
    id window = moveIntoWindow(pod);
    layoutPass(window);
    ASSERT_FALSE(hostHidden(pod));
    ASSERT_FALSE(isHidden(pod));

    setSetting("libraryEffects", true);
    EXPECT_TRUE(isHidden(pod)) << "yes without asking the host, which still has the pod shown";
    // Asking for the flag changes nothing in the host; only the layout pass below writes it.
    EXPECT_FALSE(hostHidden(pod));

    layoutPass(window);
    EXPECT_TRUE(hostHidden(pod));
    EXPECT_NEAR(cornerRadiusOf(layerOf(pod)), 170 * 0.16, 1e-9) << "the host's layout ran too";

    setSetting("libraryEffects", false);
    // Switching off undoes nothing by itself. The layout pass left the host's flag set, so the pod
    // stays hidden until the host shows it again.
    EXPECT_TRUE(isHidden(pod)) << "the host's own answer again";
    setHidden(pod, false);
    layoutPass(window);
    EXPECT_FALSE(isHidden(pod));
}

TEST_F(LibraryCategories, TheGlassIsMadeAtInitAndPlacedOverTheHiddenBackgroundAtAppearance)
{
    id category = makeCategory();
    // Read before anything asks for the controller's view, so this glass can only come from init.
    id material = materialViewOf(category);
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(object_isKindOfClass(material, objc_getClass("MTMaterialView")));
    EXPECT_EQ(recipeOf(material), 21);
    EXPECT_EQ(weightingOf(material), 0.5);
    EXPECT_FALSE(translatesAutoresizingMaskIntoConstraints(material));

    EXPECT_EQ(glass::countOf(viewOf(category), material), 0) << "placed only when the controller appears";
    // Must follow the viewOf call above, which loads the view and thereby fills this field.
    id background = hostBackgroundOf(category);
    ASSERT_NE(background, nullptr) << "the host builds its background as the view loads";
    // An offset frame of its own size, so glass that filled the controller's view instead of
    // following the background would be noticed.
    setFrame(background, CGRectMake(6, 4, 60, 64));
    // Zeroed so that a radius above 0 later shows that the glass took it after the host's work at
    // appearance, not before.
    setCornerRadius(layerOf(background), 0.0);

    id window = appear(category);
    expectGlassOverBackground(category);
    EXPECT_GT(cornerRadiusOf(layerOf(material)), 0) << "the outline the host gave as it appeared";
    EXPECT_EQ(device::activeConstraintCount(material), 4);
    layoutPass(window);
    EXPECT_EQ(frameOf(material), CGRectMake(6, 4, 60, 64));
}

TEST_F(LibraryCategories, EveryAppearancePutsTheOneGlassBackAboveTheBackground)
{
    id category = makeCategory();
    id window = appear(category);
    id material = materialViewOf(category);
    // Undoes both results of the first appearance, the order here and the hiding on the next line,
    // so the second one has to restore them.
    bringSubviewToFront(viewOf(category), material);
    setHidden(hostBackgroundOf(category), false);

    appear(category, window);
    EXPECT_EQ(materialViewOf(category), material) << "made once";
    expectGlassOverBackground(category);
    EXPECT_EQ(device::activeConstraintCount(material), 8) << "four more beside the first four";
    layoutPass(window);
    // Both sets of four pins name the same edges, so eight constraints give the frame that four
    // did.
    EXPECT_EQ(frameOf(material), frameOf(hostBackgroundOf(category))) << "the duplicates agree";
}

TEST_F(LibraryCategories, TheBackgroundGetterHidesOrShowsTheHostsViewByTheSwitch)
{
    id category = makeCategory();
    appear(category);
    id background = hostBackgroundOf(category);
    EXPECT_EQ(backgroundViewOf(category), background);
    EXPECT_TRUE(hostHidden(background));

    setSetting("libraryEffects", false);
    // This call is what shows the view again; the check below depends on it having run.
    EXPECT_EQ(backgroundViewOf(category), background);
    EXPECT_FALSE(hostHidden(background)) << "shown again, though it had been hidden";
    EXPECT_EQ(indexIn(viewOf(category), materialViewOf(category)), indexIn(viewOf(category), background) + 1)
        << "the glass stays where it is";

    setSetting("libraryEffects", true);
    // Called for its effect alone; the returned view is of no interest here.
    backgroundViewOf(category);
    EXPECT_TRUE(hostHidden(background));
}

TEST_F(LibraryCategories, AControllerMadeWithTheSwitchOffGetsItsGlassOnceTheSwitchIsOn)
{
    setSetting("libraryEffects", false);
    id category = makeCategory();
    EXPECT_EQ(materialViewOf(category), nullptr);
    // The whole list is kept, not just its size, so the comparison below also covers order and
    // identity.
    const auto hostSubviews = glass::subviewsOf(viewOf(category));
    id window = appear(category);
    EXPECT_EQ(materialViewOf(category), nullptr);
    EXPECT_EQ(glass::subviewsOf(viewOf(category)), hostSubviews) << "the host's look";
    EXPECT_FALSE(hostHidden(hostBackgroundOf(category)));

    setSetting("libraryEffects", true);
    // The same controller appears again, so init does not run a second time and the glass has to
    // be made on the way to appearing.
    appear(category, window);
    expectGlassOverBackground(category);
    EXPECT_EQ(recipeOf(materialViewOf(category)), 21);
    EXPECT_FALSE(translatesAutoresizingMaskIntoConstraints(materialViewOf(category)));
    // Four and not eight: the appearance with the switch off added no pins.
    EXPECT_EQ(device::activeConstraintCount(materialViewOf(category)), 4);
}

} // namespace
