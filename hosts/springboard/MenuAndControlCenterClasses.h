#pragma once
// Registers the home screen's context-menu icon and its Control Center classes: SBIconView, the
// Control Center overlay, the module container, round button and slider, the media module with
// its slider and buttons, and the legacy media tile's slider and button. Calling it again does
// nothing more.
void registerMenuAndControlCenterClasses();
