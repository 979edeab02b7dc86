// Form1, the main window, where the user works: the text area Text1, the alphabet boxes
// alpha and code, six label buttons over the faces painted into the window's picture, and
// the File, Actions and Help menus.
//
// A command flows: a label button (its mouseDown and mouseUp show and take away the
// pressed look, then its clicked) or a menu item -> its operation -> the rules in coding/,
// which read and write the three boxes through Boxes -> the boxes show the result. The
// window keeps no state of its own beyond what its controls show.
#pragma once

#include "about_box.h"
#include "boxes.h"
#include "change_code_dialog.h"
#include "dialog_holder.h"
#include "fixed_window.h"

class QAction;
class QLabel;
class QMenu;

namespace forms {
class LabelButton;
class TextArea;
class TextBox;
} // namespace forms

class MainWindow : public forms::FixedWindow, public Boxes
{
    Q_OBJECT

public:
    // Builds the window with its controls and menus and puts the default alphabets in
    // place, so that the alphabet boxes never show empty.
    MainWindow();
    ~MainWindow() override;

    QString text(Box box) const override;
    qsizetype length(Box box) const override;
    void setText(Box box, const QString &text) override;
    void inform(const QString &message) override;

    void clear_text();
    void show_change_code();
    void show_about();

protected:
    // Closing this window by its close box (or Alt+F4) ends the program as Exit does, so
    // that no dialog, shown or hidden, is left running without it.
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void stackControls();
    void createMenus();
    void bindCommands();
    void bindPressedLook();
    void followFocus(QWidget *old, QWidget *now);
    ChangeCodeDialog *makeChangeCodeDialog();

    // Front to back, as the window stacks them.
    forms::TextBox *alpha = nullptr;
    forms::TextBox *code = nullptr;
    forms::TextArea *Text1 = nullptr;
    forms::LabelButton *about_button = nullptr;
    forms::LabelButton *clear_button = nullptr;
    forms::LabelButton *random_button = nullptr;
    forms::LabelButton *decode_button = nullptr;
    forms::LabelButton *exit_button = nullptr;
    forms::LabelButton *code_button = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;

    QMenu *fmnu = nullptr;
    QAction *fx = nullptr;
    QMenu *amnu = nullptr;
    QAction *sa = nullptr;
    QAction *cmnu = nullptr;
    QMenu *hmnu = nullptr;
    QAction *ha = nullptr;

    // The box of this window that last held the focus: the equal-length test runs when
    // the focus moves on from alpha or code to another control of this window.
    QWidget *focusedControl = nullptr;

    // Each dialog is built on its first request and again after its close box; a built
    // one goes with this window.
    forms::DialogHolder<ChangeCodeDialog> changeCodeDialog{
        [this] { return makeChangeCodeDialog(); }};
    forms::DialogHolder<AboutBox> aboutBox;
};
