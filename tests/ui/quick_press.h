// A quick second press on a widget: one that comes within the double-click interval of
// the press before it, at the same place, which Qt hands to the widget as a double click.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

// QTest moves its clock on past the double-click interval at every release, so that its
// presses never join by chance; this takes that step back for the next press.
inline void nextPressComesQuickly()
{
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
}

// Counts the double clicks that reach a widget of the application, so that a test shows
// that its quick press came as one.
class DoubleClickCount : public QObject
{
public:
    DoubleClickCount() { qApp->installEventFilter(this); }
    ~DoubleClickCount() override { qApp->removeEventFilter(this); }

    int count() const { return seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick && watched->isWidgetType())
            ++seen;
        return QObject::eventFilter(watched, event);
    }

private:
    int seen = 0;
};
