// The information message box.
#pragma once

#include <QString>

class QWidget;

namespace forms {

// Shows prompt with an information icon and one OK button, modal to the whole
// application, and returns once the user has closed the box. The box is captioned with
// the application's title (QCoreApplication's applicationName).
void inform(QWidget *parent, const QString &prompt);

} // namespace forms
