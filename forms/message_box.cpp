#include "message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace forms {

void inform(QWidget *parent, const QString &prompt, const QString &caption)
{
    QMessageBox box(QMessageBox::Information,
                    caption.isEmpty() ? QCoreApplication::applicationName() : caption, prompt,
                    QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace forms
