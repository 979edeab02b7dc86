#include "x11.h"

#include <QWidget>

#ifdef VEXLO_FORMS_XCB
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <memory>
#endif

namespace forms::x11 {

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
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, uint16_t(qstrlen(name)), name), nullptr),
        &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The property's 32-bit values, as many as it holds up to most.
QList<quint32> property32(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                          xcb_atom_t type, quint32 most)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, false, window, name, type, 0, most), nullptr),
        &free);
    QList<quint32> values;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        values = QList<quint32>(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }
    return values;
}

xcb_window_t nativeWindow(QWidget *window)
{
    return xcb_window_t(window->winId());
}

} // namespace

bool requestFrameExtents(QWidget *window)
{
    xcb_connection_t *connection = xcbConnection();
    if (!connection)
        return false;
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const QList<quint32> supported =
        property32(connection, root, internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (request == XCB_ATOM_NONE || !supported.contains(request))
        return false;

    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = nativeWindow(window);
    message.type = request;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    return true;
}

// Qt's event thread takes the property's notification, so the property itself is read
// until it stands.
QMargins frameExtents(QWidget *window)
{
    xcb_connection_t *connection = xcbConnection();
    if (!connection)
        return QMargins();
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    QElapsedTimer waited;
    waited.start();
    do {
        const QList<quint32> ltrb =
            property32(connection, nativeWindow(window), extents, XCB_ATOM_CARDINAL, 4);
        if (ltrb.size() == 4)
            return QMargins(int(ltrb[0]), int(ltrb[2]), int(ltrb[1]), int(ltrb[3]));
        QThread::usleep(200);
    } while (waited.elapsed() < 100);
    return QMargins();
}

// The state must stand on the native window before it is mapped: Qt's xcb plugin merges
// the states already set there with its own when it maps it.
void skipTaskbar(QWidget *window)
{
    xcb_connection_t *connection = xcbConnection();
    if (!connection)
        return;
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, nativeWindow(window), state,
                        XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(connection);
}

#else

bool requestFrameExtents(QWidget *)
{
    return false;
}

QMargins frameExtents(QWidget *)
{
    return QMargins();
}

void skipTaskbar(QWidget *) {}

#endif

} // namespace forms::x11
