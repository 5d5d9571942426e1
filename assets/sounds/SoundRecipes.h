#pragma once

#include "SoundBuffer.h"

namespace tallimo {

SoundBuffer makeSoftClick();    // choosing an answer or a mode
SoundBuffer makeBrightClick();  // Begin
SoundBuffer makeRisingOctave(); // a right answer
SoundBuffer makeFallingSweep(); // a wrong answer
SoundBuffer makeResultsChime(); // the results window

} // namespace tallimo
