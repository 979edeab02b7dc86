// The start-up benchmark's baseline: a window with nothing but the main window's three
// text boxes at their rectangles, so that what vexlo spends beyond it is its own.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(596, 465);

    auto *text = new QPlainTextEdit(&window);
    text->setGeometry(24, 80, 537, 257);
    auto *alpha = new QLineEdit(&window);
    alpha->setGeometry(64, 368, 521, 19);
    auto *code = new QLineEdit(&window);
    code->setGeometry(64, 392, 521, 19);

    window.show();
    return app.exec();
}
