#pragma once
// Registers every class of the home-screen process's own (each class accessor, in an order
// where a superclass comes first). Calling it again does nothing more.
void registerSpringBoardClasses();
