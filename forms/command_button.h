// The command button.
#pragma once

#include <QPushButton>

namespace forms {

// A button that Enter presses only while it has the focus. None is a default or cancel
// button: Enter elsewhere in the window presses nothing and Esc presses nothing. Its
// caption's "&" marks the access key, which presses it from anywhere in its window.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace forms
