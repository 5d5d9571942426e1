#pragma once

namespace tallimo {

class DrillWindow;

// Shows the drill window of a practice mode 1..5, which poses the round's first problem.
void openDrillWindow(int mode);

// A new drill window of a practice mode 1..5, not yet shown, for whoever keeps it on its own;
// nullptr for any other number.
DrillWindow* newDrillWindow(int mode);

} // namespace tallimo
