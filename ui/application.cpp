#include "application.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QWidget>

namespace {

class ProgramEnder : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            exit_program();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void setUpApplication()
{
    // The name is the title that forms::inform captions its boxes with. The display name
    // stays unset: Qt would append it to every window's caption.
    QApplication::setApplicationName(application_title.toString());
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app_icon.ico")));
}

void exit_program()
{
    QCoreApplication::exit(0);
}

void endProgramOnClose(QWidget *window)
{
    window->installEventFilter(new ProgramEnder(window));
}
