/*
 * Hands each test's start and finish to the one shared SpringBoardHost.
 */
#include "tests/support/SpringBoardTest.h"

#include "tests/support/SpringBoardHost.h"

void SpringBoardTest::SetUp() { SpringBoardHost::shared().restoreBootSettings(); }

void SpringBoardTest::TearDown() { SpringBoardHost::shared().releaseKeptWindows(); }
