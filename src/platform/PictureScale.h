#pragma once

namespace tallimo {

// Every picture in the bundle is drawn at this many pixels per layout pixel, so it stays sharp on
// high-density screens; the program shows it at its layout size.
inline constexpr int kPictureScale = 2;

} // namespace tallimo
