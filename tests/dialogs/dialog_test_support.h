// What the dialog tests share: the program's font, the close box, the check that a
// caption fits and the check that no window is left behind.
#pragma once

#include "application.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace dialog_test {

// The style, the user-interface font and the icon that main gives the program.
inline void useProgramLook()
{
    setUpApplication();
}

// As the window system's close box (and Alt+F4, and Close on the system menu): a close
// request from the platform, not a call of QWidget::close().
inline void pressCloseBox(QWidget *window)
{
    QVERIFY(window->windowHandle());
    window->windowHandle()->close();
}

// Whether a button's caption, its "&" taken as the access key, fits in the part of the
// button that its style leaves for the caption.
inline bool captionFits(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRect needed = button->fontMetrics().boundingRect(
        room, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
    return room.contains(needed);
}

inline bool noWindowLeft()
{
    return QApplication::topLevelWidgets().isEmpty();
}

} // namespace dialog_test
