#pragma once
// Finds what a session command names on a host process's screen. A target is the visible text
// of a label, a button or a table row, a view's identifier in the tree dump ("UISwitch-2"), or
// "@X,Y", a point of the screen in points. Only what a finger could touch counts: views of
// shown windows whose whole chain is visible, and whose centre is not covered by a window in
// front. Naming nothing, or several things, is a TargetError that lists what was found (and,
// for nothing, the texts on screen closest to the one written).
//
// A text matches as it is shown; when nothing shows it so, as a person would write it: case and
// surrounding blanks aside, "-" for the minus sign "−", and a row's title without the value
// it shows after a colon ("Icon Radius" for "Icon Radius: 22"), as long as that leaves one.
#include "platform/foundation/Geometry.h"
#include "platform/runtime/Send.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

struct TargetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A place to touch: the window that gets the touch and the point in its coordinates.
struct TouchPlace {
    id window { nullptr };
    id view { nullptr }; // what was named (none for a bare point)
    CGPoint point {};    // in the window's coordinates
    std::string description;
};

// The point "@X,Y" names, in screen points; none when the text is not such a point.
std::optional<CGPoint> parsePoint(const std::string& target);

class TargetFinder {
public:
    // `windows`: the process's windows, in the order they were made.
    explicit TargetFinder(const std::vector<id>& windows);

    // The place `target` names, searched in every window or only under `within` (a view).
    TouchPlace find(const std::string& target, id within = nullptr) const;

    // The views under `within` (or every shown window) that answer `isKind` and are visible,
    // front window first.
    std::vector<id> visibleViewsOfClass(const char* className, id within = nullptr) const;

    // Where `view` is touched: the centre of its bounds, in its window.
    TouchPlace placeOf(id view) const;

    // A view's frame in its window's coordinates.
    static CGRect frameInWindow(id view);

    // The windows front to back: higher level first, then the later made.
    const std::vector<id>& frontToBack() const { return m_frontToBack; }

private:
    enum class Matching { AsShown, AsWritten };
    std::vector<id> matchesOf(const std::string& text, id within, Matching matching) const;
    std::vector<std::string> textsShown(id within) const;
    // Every shown view in `within` (the root included), or in every window front to back.
    std::vector<id> shownViews(id within) const;
    TouchPlace onlyUncovered(const std::vector<id>& matches, const std::string& target) const;
    std::string describe(id view) const;
    bool isCovered(const TouchPlace& place) const;

    std::vector<id> m_frontToBack;
};

} // namespace sim
