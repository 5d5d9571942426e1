#pragma once

namespace tallimo {

// Animations (the divider slides) pause between their steps so the eye can follow them. Tests
// and soak runs switch the pauses off; every step is still drawn.
void setFullSpeedAnimations(bool fullSpeed);
bool fullSpeedAnimations();

} // namespace tallimo
