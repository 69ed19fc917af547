#pragma once
// Registers the classes of the home-screen process's notifications and cover sheet (each
// class accessor, a superclass first). Calling it again does nothing more.
void registerNotificationClasses();
