// Giving the keyboard back when one of the program's windows goes away.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace forms {

// When a window of the program that has the keyboard goes away (a message box returns, a
// dialog is hidden or closed), the window that had it before gets it back, if it is still
// shown, else the main window; inside that window the focus is where it was. Some window
// managers (openbox among them) hand the keyboard to no window that keeps off the task bar,
// and none is bound to pick the window the user came from. A window that goes away while
// another application has the keyboard leaves the keyboard where it is.
class KeyboardReturn : public QObject
{
    Q_OBJECT

public:
    // Watches every window of the application from now on, until mainWindow goes.
    explicit KeyboardReturn(QWidget *mainWindow);
    ~KeyboardReturn() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activated(QWidget *window);
    void wentAway(QWidget *window);
    void giveBack();
    QWidget *successor() const;

    QWidget *mainWindow;
    // The windows in the order they last had the keyboard, the latest last.
    QList<QPointer<QWidget>> history;
};

} // namespace forms
