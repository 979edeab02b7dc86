#include "fixed_window.h"

#include "forms.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#ifdef VEXLO_FORMS_XCB
#include <QElapsedTimer>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <memory>
#endif

namespace forms {

#ifdef VEXLO_FORMS_XCB
namespace {

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&free)>;

// Qt's own connection to the X server; nullptr on every other platform. The offscreen
// platform offers the X11 interface too, without a connection.
xcb_connection_t *xcbConnection()
{
    if (QGuiApplication::platformName() != u"xcb")
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, false, uint16_t(qstrlen(name)), name),
                              nullptr),
        &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The property's 32-bit values, as many as it holds up to most.
QList<quint32> property32(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                          xcb_atom_t type, quint32 most)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, window, name, type, 0, most),
                               nullptr),
        &free);
    QList<quint32> values;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        values = QList<quint32>(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    return values;
}

// Asks the window manager what frame it will put round the still unmapped window; false
// where it offers no answer. It answers by setting _NET_FRAME_EXTENTS, in its own time, so
// the window asks early and reads the answer when it is about to be shown.
bool requestFrameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const QList<quint32> supported = property32(
        connection, root, internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (request == XCB_ATOM_NONE || !supported.contains(request))
        return false;

    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    return true;
}

// The answer to requestFrameExtents; no margins where none stands within a tenth of a
// second. Qt's event thread takes the property's notification, so the property itself
// is read until it stands.
QMargins frameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    QElapsedTimer waited;
    waited.start();
    do {
        const QList<quint32> ltrb = property32(connection, window, extents, XCB_ATOM_CARDINAL, 4);
        if (ltrb.size() == 4)
            return QMargins(int(ltrb[0]), int(ltrb[2]), int(ltrb[1]), int(ltrb[3]));
        QThread::usleep(200);
    } while (waited.elapsed() < 100);
    return QMargins();
}

} // namespace
#endif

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
    // The menu bar stands in the window above the client area, also on a desktop that
    // offers a menu bar of its own.
    menuBar()->setNativeMenuBar(false);
    // The window takes the size of its menu bar and client area and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
#ifdef VEXLO_FORMS_XCB
    // Asked now, so that the window manager answers while the window is being built.
    if (xcb_connection_t *connection = xcbConnection())
        frameRequested = requestFrameExtents(connection, xcb_window_t(winId()));
#endif
}

void FixedWindow::setVisible(bool visible)
{
    const bool firstShowing = visible && !shownBefore;
    if (firstShowing) {
        shownBefore = true;
        prepareFirstShowing();
    }
    QMainWindow::setVisible(visible);
    // Some window managers give the focus to no new window that keeps off the task bar;
    // the program's window asks for it, so that typing goes into it from the start.
    if (firstShowing)
        activateWindow();
}

void FixedWindow::prepareFirstShowing()
{
    ensurePolished();
    adjustSize();
    centreOnScreen();
    leaveOffTaskBar();
}

// The whole frame is centred. A window's position is that of its frame where Qt
// already knows the frame; on X11 it learns of it only once the window is mapped, so
// there the window manager is asked for it beforehand, and the window's own area is
// placed inside it.
void FixedWindow::centreOnScreen()
{
    const QScreen *onScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!onScreen)
        return;
    winId(); // the native window, still unmapped
    QMargins frame = windowHandle()->frameMargins();
    QPoint ownArea;
#ifdef VEXLO_FORMS_XCB
    if (xcb_connection_t *connection = xcbConnection(); frameRequested && frame.isNull()) {
        frame = frameExtents(connection, xcb_window_t(winId()));
        ownArea = QPoint(frame.left(), frame.top());
    }
#endif
    QRect outer(QPoint(0, 0), size().grownBy(frame));
    outer.moveCenter(onScreen->availableGeometry().center());
    move(outer.topLeft() + ownArea);
}

// On X11 the skip-taskbar state must stand on the native window before it is mapped:
// Qt's xcb plugin merges the states already set there with its own when it maps it.
// Other platforms (offscreen among them) have no task bar to leave.
void FixedWindow::leaveOffTaskBar()
{
#ifdef VEXLO_FORMS_XCB
    xcb_connection_t *connection = xcbConnection();
    if (!connection)
        return;
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(winId()), state,
                        XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(connection);
#endif
}

} // namespace forms
