#include "fixed_window.h"

#include "forms.h"
#include "keyboard_return.h"
#include "placement.h"
#include "x11.h"

#include <QLayout>
#include <QMenuBar>
#include <QPainter>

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
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      area(new ClientArea(clientSize, this))
{
    setCentralWidget(area);
    // The menu bar stands in the window above the client area, also on a desktop that
    // offers a menu bar of its own.
    menuBar()->setNativeMenuBar(false);
    // The window takes the size of its menu bar and client area and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Asked now, so that the window manager answers while the window is being built.
    frameAsked = askForFrame(this);
    new KeyboardReturn(this);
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
    centreOnScreen(this, frameAsked);
    x11::skipTaskbar(this);
}

} // namespace forms
