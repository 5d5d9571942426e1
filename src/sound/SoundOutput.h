#pragma once

#include <QString>
#include <chrono>

namespace tallimo {

// Where the program's sounds go. "Still playing" means: started, and the sound's own length has
// not yet passed; every wait in the program relies on that, so no output can make a wait hang.
// The program plays through the sound library (SoundPlayer); silent runs keep the timing and play
// nothing (SilentSoundPlayer).
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Plays a bundle sound: starts it and returns at once.
    virtual void play(const QString& fileName) = 0;
    virtual bool isPlaying(const QString& fileName) const = 0;
    // The sound's length, or zero when it cannot be played.
    virtual std::chrono::milliseconds length(const QString& fileName) = 0;
    // Gets ready ahead of the first sound (loads a library, opens a device); play() does it
    // otherwise.
    virtual void prepare() {}
};

} // namespace tallimo
