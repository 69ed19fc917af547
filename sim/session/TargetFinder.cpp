/*
 * Finds the one view that a TARGET of a command names and the point to touch on it. The
 * constructor puts the shown windows in front-to-back order, and the searches and the test for
 * covering windows rely on that order. find() tries a point, then a dump id, then the text as
 * shown, then the text as a person writes it. Text matches go through onlyUncovered, which accepts
 * exactly one touchable place and otherwise throws a TargetError that says what stood in the way.
 */
#include "sim/session/TargetFinder.h"

#include "sim/dump/TreeDump.h"
#include "sim/session/ClosestTexts.h"

#include "platform/foundation/NSString.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/ObjectMessages.h"
#include "platform/runtime/Runtime.h"
#include "platform/toolkit/ControlMessages.h"
#include "platform/toolkit/LayoutPass.h"
#include "platform/toolkit/TableMessages.h"
#include "platform/toolkit/TextMessages.h"
#include "platform/toolkit/ViewMessages.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace sim {

namespace {

// A class that is not registered in this process gives false, as does a null object, so callers
// can ask about any class by name.
bool isKind(id object, const char* className)
{
    Class cls = objc_getClass(className);
    return object && cls && object_isKindOfClass(object, cls);
}

bool answers(id object, const char* selector) { return object && respondsTo(object, sel_registerName(selector)); }

std::string textOf(id string) { return string ? std::string(NSStringView(string)) : std::string(); }

// The text a finger would read on the view: a label's text, a button's title, a text field's
// text (or its placeholder when empty).
std::string visibleText(id view)
{
    if (isKind(view, "UILabel"))
        return textOf(labelTextOf(view));
    if (isKind(view, "UIButton") && answers(view, "currentTitle"))
        return textOf(currentTitleOf(view));
    if (isKind(view, "UITextField")) {
        std::string text = textOf(labelTextOf(view));
        return text.empty() ? textOf(placeholderOf(view)) : text;
    }
    // Views of other kinds have no text of their own; the empty string keeps them out of the
    // written matches and the suggestions.
    return {};
}

bool isShown(id view) { return !isHidden(view) && alphaOf(view) > 0.01; }

// Every shown view under `root`, the root included, front to back (later subviews first).
void collectShown(id root, std::vector<id>& into)
{
    // A hidden view takes its whole subtree with it: a subview that is itself visible is not
    // collected below a hidden parent.
    if (!isShown(root))
        return;
    std::vector<id> subviews = subviewsOf(root);
    // With subviews A and B, B added last, the order is B, A, root. matchesOf depends on a view
    // coming after everything inside it.
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
        collectShown(*it, into);
    into.push_back(root);
}

// The view itself is ruled out first because isDescendantOfView counts a view as its own
// descendant.
bool isAncestor(id ancestor, id view) { return ancestor != view && isDescendantOfView(view, ancestor); }

// A text as a person writes it: without surrounding blanks, in lower case, with "-" for the
// minus sign.
std::string asWritten(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t\n");
    if (begin == std::string::npos)
        return {};
    std::string written = text.substr(begin, text.find_last_not_of(" \t\n") + 1 - begin);
    // The minus sign is three bytes in UTF-8 and gives way to one, so "−5" becomes "-5". The
    // replacement holds no minus sign, so the loop ends.
    for (size_t minus; (minus = written.find("\u2212")) != std::string::npos;)
        written.replace(minus, std::string("\u2212").size(), "-");
    // Works byte by byte, through unsigned char because tolower is undefined for negative values.
    std::transform(written.begin(), written.end(), written.begin(), [](unsigned char c) { return std::tolower(c); });
    return written;
}

// A row's title shows its value after a colon: "Icon Radius: 22" is titled "Icon Radius".
std::string withoutValue(const std::string& text)
{
    // The last ": " counts, so "Dock: Size: 4" loses only its value. "12:30" has no blank after
    // the colon and stays whole, as does a text that begins with ": ".
    const size_t colon = text.rfind(": ");
    return colon == std::string::npos || colon == 0 ? text : text.substr(0, colon);
}

std::string formatPoint(CGPoint point)
{
    std::ostringstream text;
    text << "(" << point.x << ", " << point.y << ")";
    return text.str();
}

} // namespace

std::optional<CGPoint> parsePoint(const std::string& target)
{
    const auto comma = target.find(',');
    // The shortest point is four characters, as in "@1,2".
    if (target.size() < 4 || target[0] != '@' || comma == std::string::npos)
        return std::nullopt;
    double x = 0;
    double y = 0;
    const char* begin = target.data() + 1;
    const char* middle = target.data() + comma;
    const char* end = target.data() + target.size();
    const auto first = std::from_chars(begin, middle, x);
    const auto second = std::from_chars(middle + 1, end, y);
    // Each half must be used up to its end: "@10, 20" fails at the blank and "@10,20,30" at the
    // second comma.
    if (first.ec != std::errc() || first.ptr != middle || second.ec != std::errc() || second.ptr != end
        || !std::isfinite(x) || !std::isfinite(y)) {
        return std::nullopt;
    }
    return CGPoint { x, y };
}

TargetFinder::TargetFinder(const std::vector<id>& windows)
{
    std::vector<id> shown;
    for (id window : windows) {
        if (isShown(window))
            shown.push_back(window);
    }
    // Later windows stack in front of earlier ones of the same level.
    std::reverse(shown.begin(), shown.end());
    // The sort has to be stable to keep the reversed order within a level: windows A (level 0), C
    // (level 1), B (level 0) are reversed to B, C, A and sorted to C, B, A.
    std::stable_sort(shown.begin(), shown.end(), [](id a, id b) { return windowLevelOf(a) > windowLevelOf(b); });
    m_frontToBack = std::move(shown);
}

// The result is in the coordinates of the view's window: the walk up stops at the window, so the
// window's own place on the screen is not included.
CGRect TargetFinder::frameInWindow(id view)
{
    CGRect frame = boundsOf(view);
    frame.origin = { 0, 0 };
    for (id at = view; at && !isKind(at, "UIWindow"); at = superviewOf(at)) {
        const CGRect own = frameOf(at);
        id superview = superviewOf(at);
        // A superview's bounds origin is how far it has scrolled. A cell at y 300 in a table
        // scrolled by 200 stands at 100 in the table; with the table at y 64 in its window, the
        // cell is at 164.
        const CGPoint scrolled = superview ? boundsOf(superview).origin : CGPoint {};
        frame.origin.x += own.origin.x - scrolled.x;
        frame.origin.y += own.origin.y - scrolled.y;
    }
    return frame;
}

// The touch point is the centre of the view, in window coordinates; isCovered adds the window's
// origin when it compares windows.
TouchPlace TargetFinder::placeOf(id view) const
{
    const CGRect frame = frameInWindow(view);
    TouchPlace place;
    place.window = windowOf(view);
    place.view = view;
    place.point = { frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2 };
    place.description = describe(view);
    return place;
}

std::string TargetFinder::describe(id view) const
{
    std::string text = visibleText(view);
    std::string said = object_getClassName(view);
    if (!text.empty())
        said += " \"" + text + "\"";
    // Which row, for what several rows show alike (a stepper's "−").
    for (id at = view; at; at = superviewOf(at)) {
        if (!isKind(at, "UITableViewCell"))
            continue;
        const std::string title = answers(at, "textLabel") ? visibleText(textLabelOf(at)) : "";
        // The row is left out when its title is the text already given, as for the title label
        // itself. The walk stops at the nearest cell whether or not it has a title.
        if (!title.empty() && title != text)
            said += " of the row \"" + title + "\"";
        break;
    }
    id window = windowOf(view);
    if (id name = window ? send<id()>(layerOf(window), SEL_("name")) : nullptr)
        said += " in " + std::string(NSStringView(name));
    const CGRect frame = frameInWindow(view);
    return said + " at "
        + formatPoint({ frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2 });
}

// Whether a window in front of the place's own takes a touch at its point.
bool TargetFinder::isCovered(const TouchPlace& place) const
{
    // Windows need not share an origin, so the point goes through screen coordinates: (50, 10) in
    // a window at (0, 20) is (50, 30) on screen, and (50, 30) again in a front window at (0, 0).
    const CGRect own = frameOf(place.window);
    const CGPoint onScreen { own.origin.x + place.point.x, own.origin.y + place.point.y };
    for (id window : m_frontToBack) {
        // The list runs front to back, so once the place's own window comes up nothing in front
        // took the touch. Views of that same window are not looked at.
        if (window == place.window)
            return false;
        const CGRect frame = frameOf(window);
        const CGPoint inside { onScreen.x - frame.origin.x, onScreen.y - frame.origin.y };
        // hitTest decides rather than the frame alone, so a window that lies over the point but
        // lets touches through does not cover it.
        if (hitTest(window, inside, nullptr))
            return true;
    }
    return false;
}

// Without `within` the search runs over all shown windows, front window first; with it, over that
// view's subtree, itself included.
std::vector<id> TargetFinder::shownViews(id within) const
{
    std::vector<id> shown;
    for (id root : within ? std::vector<id> { within } : m_frontToBack)
        collectShown(root, shown);
    return shown;
}

std::vector<id> TargetFinder::matchesOf(const std::string& text, id within, Matching matching) const
{
    const std::string written = asWritten(text);
    const auto fits = [&](const std::string& shown) {
        // An empty `text` would match each view that shows none; find() refuses an empty target
        // before it gets here.
        if (matching == Matching::AsShown)
            return shown == text;
        // Both sides are brought to the same form: "icon radius" meets "Icon Radius: 22" once the
        // value is cut off and the case lowered. The full text is compared too, so "icon radius:
        // 22" also fits.
        return !shown.empty() && (asWritten(shown) == written || asWritten(withoutValue(shown)) == written);
    };
    std::vector<id> matches;
    for (id view : shownViews(within)) {
        if (fits(visibleText(view)))
            matches.push_back(view);
    }
    // A button's title label says what the button says: the button is the one target.
    std::erase_if(matches, [&](id view) {
        return std::any_of(matches.begin(), matches.end(), [&](id other) { return isAncestor(other, view); });
    });
    return matches;
}

std::vector<std::string> TargetFinder::textsShown(id within) const
{
    std::vector<std::string> texts;
    for (id view : shownViews(within)) {
        if (std::string text = visibleText(view); !text.empty())
            texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<id> TargetFinder::visibleViewsOfClass(const char* className, id within) const
{
    std::vector<id> found;
    for (id view : shownViews(within)) {
        if (isKind(view, className))
            found.push_back(view);
    }
    return found;
}

TouchPlace TargetFinder::find(const std::string& target, id within) const
{
    if (target.empty())
        throw TargetError("an empty target names nothing");
    if (target[0] == '@') {
        // A target that starts with @ is read as a point or refused; it is never looked up as a
        // text.
        const auto point = parsePoint(target);
        if (!point)
            throw TargetError("\"" + target + "\" is not a point: write @X,Y in points");
        for (id window : m_frontToBack) {
            // The point is given on the screen, so each window gets it relative to its own origin.
            // The front window that takes the touch wins.
            const CGRect frame = frameOf(window);
            const CGPoint inside { point->x - frame.origin.x, point->y - frame.origin.y };
            if (id hit = hitTest(window, inside, nullptr)) {
                return { window, hit, inside, "the point " + formatPoint(*point) + " (" + describe(hit) + ")" };
            }
        }
        throw TargetError("nothing takes a touch at " + formatPoint(*point));
    }

    // A dump identifier names one object of the tree as the dump numbers it.
    if (const auto dash = target.rfind('-'); dash != std::string::npos && dash + 1 < target.size()
        && target.find_first_not_of("0123456789", dash + 1) == std::string::npos) {
        // The windows are dumped afresh, so the id is looked up in the numbering of the present
        // tree, not of an earlier dump.
        TreeDump dump;
        AutoreleasePool pool;
        dump.windows(device::allWindows());
        // An id that is not found, or that names something other than a view, falls through to the
        // text search, so a label reading "Room-3" can still be found. A view named by id is
        // returned whatever `within` says and even when covered.
        if (id object = dump.objectWithId(target); object && isKind(object, "UIView"))
            return placeOf(object);
    }

    // The exact text goes first, so "Dock" names the label "Dock" even with a "Dock: 3" beside it.
    // If all exact matches are covered, onlyUncovered throws and the looser search is not tried.
    if (const auto shown = matchesOf(target, within, Matching::AsShown); !shown.empty())
        return onlyUncovered(shown, target);
    if (const auto written = matchesOf(target, within, Matching::AsWritten); !written.empty())
        return onlyUncovered(written, target);
    std::string message = "nothing on screen shows \"" + target + "\"";
    if (const auto near = closestTexts(target, textsShown(within)); !near.empty())
        message += "; did you mean " + quotedList(near) + "?";
    throw TargetError(message);
}

TouchPlace TargetFinder::onlyUncovered(const std::vector<id>& matches, const std::string& target) const
{
    std::vector<TouchPlace> places;
    std::vector<std::string> covered;
    for (id view : matches) {
        TouchPlace place = placeOf(view);
        if (isCovered(place))
            covered.push_back(place.description);
        else
            places.push_back(std::move(place));
    }
    // Covered matches do not make a target ambiguous: with one match in front and two behind
    // another window, the front one is taken.
    if (places.size() == 1)
        return places.front();
    if (places.empty()) {
        std::string message = "nothing on screen shows \"" + target + "\"";
        for (const std::string& hidden : covered)
            message += "; " + hidden + " is covered";
        throw TargetError(message);
    }
    // Several places can be touched, and none is picked by order; each is listed with its row and
    // position so that the script can name one.
    std::string message = std::to_string(places.size()) + " things show \"" + target + "\":";
    for (const TouchPlace& place : places)
        message += "\n  " + place.description;
    throw TargetError(message + "\n(name one by its dump id or @X,Y)");
}

} // namespace sim
