#pragma once

namespace tallimo {

// The Help and About commands: show the single help window or About window, or bring it to front.
void openHelpWindow();
void openAboutWindow();

} // namespace tallimo
