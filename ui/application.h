// How Vexlo runs as a program: its title, its look and its end.
#pragma once

#include <QStringView>

// The caption of the main window and of every message box.
inline constexpr QStringView application_title = u"Vexlo";

// Gives the running application the title, the Fusion style, the user-interface font
// and the icon that every window shows; called before any window is made.
void setUpApplication();

// Ends the program at once, whatever windows are shown or hidden, asking nothing: the
// event loop returns, main returns, and every window goes with it.
void exit_program();
