#pragma once

namespace tallimo {

// Shows the drill window of a practice mode 1..5, which poses the round's first problem.
void showDrillWindow(int mode);

} // namespace tallimo
