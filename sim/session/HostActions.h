#pragma once
// What a session's touch commands do inside a host process. Each goes through the toolkit's
// own touch delivery (hit-testing, controls' tracking, gesture recognisers) at the place the
// target finder gives, with the run loop's clock moving as a finger would, and answers a line
// saying what it touched. A target that names nothing, or several things, is a TargetError;
// so is a touch that did nothing: one that a view taking touches would not get at its place
// (another lies over it, or it has no size), or that no view handled and no recogniser
// recognised.
#include "sim/session/TargetFinder.h"

#include <string>

namespace sim {

std::string tapTarget(const TargetFinder& finder, const std::string& target);
// A tap on the switch of the row (or cell) that shows `target`.
std::string toggleTarget(const TargetFinder& finder, const std::string& target);
// A finger put down on `target` and moved by (dx, dy) points over a few frames, then lifted.
std::string dragTarget(const TargetFinder& finder, const std::string& target, double dx, double dy);
// A horizontal drag over the row that shows `target`, far enough to reveal its swipe actions,
// from a point of the row that none of its controls covers; a TargetError when it revealed
// none.
std::string swipeTarget(const TargetFinder& finder, const std::string& target, bool towardsLeft);
// A finger held on `target` past the long-press duration, then lifted.
std::string pressTarget(const TargetFinder& finder, const std::string& target);
// Adds `text` to the text field being edited (the first responder, or the only field shown).
std::string typeText(const TargetFinder& finder, const std::string& text);
// A tap on the back button of the frontmost navigation bar.
std::string tapBackButton(const TargetFinder& finder);
// A tap on the button titled `title` of the frontmost alert.
std::string tapAlertButton(const TargetFinder& finder, const std::string& title);

} // namespace sim
