#include "fixed_window.h"

#include "forms.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QScreen>

#ifdef VEXLO_FORMS_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace forms {

ClientArea::ClientArea(QSize size, QWidget *parent) : QWidget(parent)
{
    setFixedSize(size);
}

void ClientArea::setPicture(const QPixmap &picture)
{
    pic = picture;
    update();
}

void ClientArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawBackColour(painter);
    drawPicture(painter);
}

void ClientArea::drawBackColour(QPainter &painter) const
{
    painter.fillRect(rect(), colour(buttonFace));
}

void ClientArea::drawPicture(QPainter &painter) const
{
    painter.drawPixmap(QPoint(0, 0), pic);
}

FixedWindow::FixedWindow(QSize clientSize, QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      area(new ClientArea(clientSize, this))
{
    setCentralWidget(area);
    // The window takes the size of its menu bar and client area and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FixedWindow::setVisible(bool visible)
{
    if (visible && !shownBefore) {
        shownBefore = true;
        prepareFirstShowing();
    }
    QMainWindow::setVisible(visible);
}

void FixedWindow::prepareFirstShowing()
{
    ensurePolished();
    adjustSize();
    centreOnScreen();
    leaveOffTaskBar();
}

void FixedWindow::centreOnScreen()
{
    const QScreen *onScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!onScreen)
        return;
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(onScreen->availableGeometry().center());
    move(frame.topLeft());
}

// On X11 the skip-taskbar state must stand on the native window before it is mapped:
// Qt's xcb plugin merges the states already set there with its own when it maps it.
// Other platforms (offscreen among them) have no task bar to leave.
void FixedWindow::leaveOffTaskBar()
{
#ifdef VEXLO_FORMS_XCB
    // The offscreen platform offers the X11 interface too, without a connection.
    if (QGuiApplication::platformName() != u"xcb")
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto atom = [connection](const char *name) {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(connection, false, uint16_t(qstrlen(name)), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return result;
    };
    const xcb_atom_t state = atom("_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom("_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(winId()), state,
                        XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
#endif
}

} // namespace forms
