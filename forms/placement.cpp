#include "placement.h"

#include "x11.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace forms {

bool askForFrame(QWidget *window)
{
    return x11::requestFrameExtents(window);
}

// Where Qt already knows the frame, a window's position is that of its frame. On X11 it
// learns of the frame only once the window is mapped; until then the position is that of
// the window's own area, so the area is placed inside the frame that the window manager
// told.
void centreOnScreen(QWidget *window, bool frameAsked)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->winId();
    QMargins frame = window->windowHandle()->frameMargins();
    QPoint ownArea;
    if (frame.isNull() && frameAsked) {
        frame = x11::frameExtents(window);
        ownArea = QPoint(frame.left(), frame.top());
    }
    QRect outer(QPoint(0, 0), window->size().grownBy(frame));
    outer.moveCenter(screen->availableGeometry().center());
    window->move(outer.topLeft() + ownArea);
}

} // namespace forms
