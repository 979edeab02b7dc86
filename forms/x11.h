// What the window layer asks of an X11 window manager itself, through Qt's own connection
// to the X server. On every other platform (offscreen and Wayland among them) there is no
// such window manager to ask: each request does nothing and each question has no answer.
#pragma once

#include <QMargins>

class QWidget;

namespace forms::x11 {

// Asks the window manager what frame it will put round the window, which is not mapped
// yet; false where it offers no answer. It answers in its own time, so ask early.
bool requestFrameExtents(QWidget *window);

// The answer to requestFrameExtents: no margins where none stands within a tenth of a
// second.
QMargins frameExtents(QWidget *window);

// Keeps the window, which is not mapped yet, off the task bar.
void skipTaskbar(QWidget *window);

} // namespace forms::x11
