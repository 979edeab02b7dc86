// Form3, the Change Code dialog: puts a whole code alphabet into the main window's code
// box in one step. It calls nothing of coding/: what Apply writes meets the equal-length
// rule only at the next Code or Decode, or when the focus next leaves an alphabet box.
#pragma once

#include <QStringView>
#include <QWidget>

class QFrame;
class QLabel;

namespace forms {
class CommandButton;
class TextBox;
} // namespace forms

// The dialog's own code: the 26 letters of default_code_alphabet in its order, then ten
// punctuation characters where default_code_alphabet has its digits.
inline constexpr QStringView dialog_default_code = u"inlbectormxhysdwvkqgjufapz!@#$%^&*()";

class ChangeCodeDialog : public QWidget
{
    Q_OBJECT

public:
    // Built without an owner window: it is a top-level window of its own.
    ChangeCodeDialog();

    void apply_code();
    void cancel_code();
    void fill_default_code();

signals:
    // Apply's text, exactly as the field holds it, for the main window's code box.
    void codeApplied(const QString &text);

private:
    void createControls();
    void bindCommands();

    QFrame *Shape1 = nullptr;
    QLabel *Label1 = nullptr;
    forms::TextBox *Text1 = nullptr;
    QLabel *Label2 = nullptr;
    forms::CommandButton *Command3 = nullptr; // Default
    forms::CommandButton *Command1 = nullptr; // Apply
    forms::CommandButton *Command2 = nullptr; // Cancel
};
