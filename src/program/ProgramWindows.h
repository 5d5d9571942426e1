#pragma once

namespace tallimo {

// Joins the program's windows: installs the routes by which each shows the others.
void installProgramWindows();

} // namespace tallimo
