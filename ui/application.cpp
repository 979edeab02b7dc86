#include "application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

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
