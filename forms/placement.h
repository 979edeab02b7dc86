// Where a top-level window of the program first stands: in the middle of its screen,
// counted with the frame that the window manager puts round it.
#pragma once

class QWidget;

namespace forms {

// Asks the window manager, while the window is still being built, what frame it will put
// round it, so that its answer is there by the time the window is centred. False where
// the window manager offers no answer.
bool askForFrame(QWidget *window);

// Moves the window, at its final size and not yet shown, so that its whole frame, title
// bar included, stands in the middle of its screen. Where no frame is known (frameAsked is
// false, or the window manager did not answer in time) the window's own area is centred.
void centreOnScreen(QWidget *window, bool frameAsked);

} // namespace forms
