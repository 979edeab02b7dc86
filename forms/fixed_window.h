// The fixed main window: a dialog frame that cannot be resized, a menu bar, and a client
// area with a picture drawn in it.
#pragma once

#include <QMainWindow>
#include <QPixmap>

namespace forms {

// The client area: its back colour is the button face; the picture goes over it at its
// own size, unscaled, with its top-left pixel at the area's top-left corner. The
// window's controls are children of this area, placed in its coordinates.
class ClientArea : public QWidget
{
    Q_OBJECT

public:
    explicit ClientArea(QSize size, QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawBackColour(QPainter &painter) const;
    void drawPicture(QPainter &painter) const;

    QPixmap pic;
};

// The program's main window: a top-level window with a close box and neither a minimise
// nor a maximise button, of a fixed size (the client area below its menu bar), without a
// task-bar button, centred on the screen with its frame when it is first shown. When
// another window of the program that has the keyboard goes away, the keyboard comes back
// (KeyboardReturn).
class FixedWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit FixedWindow(QSize clientSize, QWidget *parent = nullptr);

    ClientArea *clientArea() const { return area; }

    void setVisible(bool visible) override;

private:
    void prepareFirstShowing();

    ClientArea *area;
    bool shownBefore = false;
    bool frameAsked = false;
};

} // namespace forms
