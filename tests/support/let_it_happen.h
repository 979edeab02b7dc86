// The one wait for something that must NOT happen: a window that should not open, a
// size that should not change, a dialog that should stay. Nothing can be polled for,
// so the test lets the events run for a short while and then looks. A wait for
// something that must happen polls for it instead (QTRY_*, waitUntil).
#pragma once

#include <QTest>

// Long enough for the program under a real X server and window manager to have shown or
// hidden a window, or resized one, had it been going to.
constexpr int letItHappenMs = 300;

inline void letItHappenIfItWould()
{
    QTest::qWait(letItHappenMs);
}
