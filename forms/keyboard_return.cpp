#include "keyboard_return.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace forms {

KeyboardReturn::KeyboardReturn(QWidget *mainWindow) : QObject(mainWindow), mainWindow(mainWindow)
{
    qApp->installEventFilter(this);
}

KeyboardReturn::~KeyboardReturn()
{
    qApp->removeEventFilter(this);
}

bool KeyboardReturn::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowActivate || type == QEvent::WindowDeactivate)
        && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // Qt takes the keyboard from a window as it hides it, before its hide event; a
        // window that loses it to another application or another window stays shown. A
        // platform may also hand the keyboard to a window that is already gone again (the
        // offscreen one does so with a menu that opened and closed at once).
        if (widget->isWindow() && widget->isHidden())
            wentAway(widget);
        else if (widget->isWindow() && type == QEvent::WindowActivate)
            activated(widget);
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardReturn::activated(QWidget *window)
{
    history.removeIf([window](const QPointer<QWidget> &w) { return !w || w == window; });
    history.append(window);
}

void KeyboardReturn::wentAway(QWidget *window)
{
    history.removeAll(window);
    if (window == mainWindow)
        return;
    // Once whatever hid the window has run to its end: a message box's exec() has
    // returned by then.
    QMetaObject::invokeMethod(this, &KeyboardReturn::giveBack, Qt::QueuedConnection);
}

// Asked for even where the window manager hands the keyboard to the same window itself,
// which then changes nothing.
void KeyboardReturn::giveBack()
{
    if (QWidget *next = successor(); next && QApplication::activeWindow() != next)
        next->activateWindow();
}

QWidget *KeyboardReturn::successor() const
{
    for (auto it = history.crbegin(); it != history.crend(); ++it) {
        if (QWidget *window = *it; window && window->isVisible() && !window->isMinimized())
            return window;
    }
    return mainWindow->isVisible() ? mainWindow : nullptr;
}

} // namespace forms
