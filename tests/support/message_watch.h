// Answers the program's message boxes as they show, from the event loop, as a user
// would: a test that sets off a message goes on once the box has been answered, and
// then reads what the box showed.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <functional>

// Watches every message box of the application from its construction until it goes.
class MessageWatch : public QObject
{
public:
    struct Shown
    {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        int buttons;
        Qt::WindowModality modality;
    };

    std::function<void()> onShow; // runs while the box is on the screen, before OK
    QList<Shown> shown; // every box, in the order they showed

    MessageWatch() { qApp->installEventFilter(this); }
    ~MessageWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && event->type() == QEvent::Show) {
            shown.append({box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
                          box->windowModality()});
            if (onShow)
                onShow();
            // Once the box runs its own event loop: OK is clicked from inside it.
            QTimer::singleShot(0, this, [] {
                auto *modal = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!modal)
                    return;
                // A box without OK fails the test on what it showed; it must not hang it.
                if (QAbstractButton *ok = modal->button(QMessageBox::Ok))
                    ok->click();
                else
                    modal->done(QDialog::Rejected);
            });
        }
        return QObject::eventFilter(watched, event);
    }
};
