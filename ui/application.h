// How Vexlo runs as a program: its title and look, its end, and its main window's close
// box, which ends it as Exit does.
#pragma once

#include <QStringView>

class QWidget;

// The caption of the main window and of every message box given none of its own.
inline constexpr QStringView application_title = u"Vexlo";

// Gives the running application the title, the Fusion style, the user-interface font
// and the icon that every window shows; called before any window is made.
void setUpApplication();

// Ends the program at once, whatever windows are shown or hidden, asking nothing: the
// event loop returns, main returns, and every window goes with it.
void exit_program();

// Closing this window by its close box (or Alt+F4) ends the program as exit_program
// does, so that no dialog, shown or hidden, is left running without the main window.
void endProgramOnClose(QWidget *window);
