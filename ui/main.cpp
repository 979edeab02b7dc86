#include "application.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Nothing on the command line changes the program, Qt's own options (-style,
    // -platform, -reverse...) included: Qt is given the program's name alone.
    int qtArgc = 1;
    char fallbackName[] = "vexlo";
    char *qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    QApplication app(qtArgc, qtArgv);
    setUpApplication();

    MainWindow window;
    window.show();
    return app.exec();
}
