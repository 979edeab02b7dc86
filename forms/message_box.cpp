/*
 * Runs a stack-built box in a nested event loop that holds the caller.
 */
#include "message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace forms {

void inform(QWidget *parent, const QString &prompt)
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(), prompt,
                    QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    // Qt's default, AutoText, would render a prompt like "<b>x</b>" as bold x.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace forms
