#pragma once
// Whether the simulated touch that is down was taken by anything: the default responder
// methods and the recognisers tell TouchSimulation what became of each phase.
namespace device {

// A phase passed up the responder chain past the root view, which nothing handled.
void touchPassedPastRoot();

// A recogniser that takes part in the touch recognised it.
void touchRecognized();

} // namespace device
