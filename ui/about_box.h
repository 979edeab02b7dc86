// Form2, the About box: the logo, the credits and one OK button. It holds no data of the
// program and touches nothing of the main window.
#pragma once

#include <QStringView>
#include <QWidget>

class QLabel;

namespace forms {
class CommandButton;
class TextArea;
} // namespace forms

class AboutBox : public QWidget
{
    Q_OBJECT

public:
    // Four lines, each ended by CR LF, every one short enough to stand clear of the logo.
    static constexpr QStringView creditsText = u"Program: the Vexlo authors\r\n"
                                               u"Graphics: the Vexlo authors\r\n"
                                               u"Copyright (C) the Vexlo authors\r\n"
                                               u"Product Name: Vexlo V2.0\r\n";

    // Built without an owner window: it is a top-level window of its own.
    AboutBox();

    void hide_about();

private:
    void createControls();
    void bindCommands();

    forms::TextArea *Text1 = nullptr; // the credits box
    forms::CommandButton *Command1 = nullptr;
    QLabel *Picture1 = nullptr; // the logo box
};
