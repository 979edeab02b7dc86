// The one reference a program keeps to one of its modeless dialogs.
#pragma once

#include "placement.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

namespace forms {

// Empty until the first request, which builds the dialog through the factory. The
// dialog's own buttons only hide it, so it comes back with its contents, place and size
// as they were left; its close box discards its window and controls, and the next request
// builds it afresh. Whoever holds the holder owns a built dialog: the dialog has no
// parent, since it is a top-level window of its own that does not stay in front of the
// program's main window.
template <typename Dialog>
class DialogHolder
{
public:
    using Factory = std::function<Dialog *()>;

    explicit DialogHolder(Factory factory = [] { return new Dialog; }) : make(std::move(factory)) {}
    ~DialogHolder() { delete dialog.data(); }

    DialogHolder(const DialogHolder &) = delete;
    DialogHolder &operator=(const DialogHolder &) = delete;

    // The built dialog, or nullptr while there is none.
    Dialog *window() const
    {
        // Qt clears WA_DeleteOnClose as it closes a window and deletes it only later, from
        // the event loop; a closed dialog counts as discarded from that moment on.
        if (dialog && !dialog->testAttribute(Qt::WA_DeleteOnClose))
            return nullptr;
        return dialog.data();
    }

    // Shows the dialog without blocking, building it first when there is none. A request
    // while it is shown makes no second one; it brings it back from the task bar and to
    // the front instead.
    void show()
    {
        if (!window())
            build();
        else if (dialog->isMinimized())
            dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    }

private:
    void build()
    {
        dialog = make();
        // A sizable window of its own with a task-bar button, a system menu, minimise,
        // maximise and close buttons; not a Qt::Dialog, which the window system would
        // keep with the main window.
        dialog->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        centreOnScreen(dialog, askForFrame(dialog));
    }

    Factory make;
    QPointer<Dialog> dialog;
};

} // namespace forms
