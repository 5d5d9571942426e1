#include "SoundRecipes.h"

namespace tallimo {
namespace {

constexpr double peakDbfs = -3.0;

// A note with a few harmonics, each dying away faster than the one below it.
void addNote(SoundBuffer& sound, double start, double duration, double frequency, double amplitude,
             double decay)
{
    sound.addPartial(start, duration, frequency, amplitude, 0.004, decay);
    sound.addPartial(start, duration, 2.0 * frequency, 0.30 * amplitude, 0.004, 1.6 * decay);
    sound.addPartial(start, duration, 3.0 * frequency, 0.10 * amplitude, 0.004, 2.4 * decay);
}

SoundBuffer finished(SoundBuffer sound, double fadeIn, double fadeOut)
{
    sound.fadeEdges(fadeIn, fadeOut);
    sound.normalizePeak(peakDbfs);
    return sound;
}

} // namespace

SoundBuffer makeSoftClick()
{
    // A short wooden tap: a low body under a quick, rounded tick.
    SoundBuffer sound(0.09);
    sound.addPartial(0.0, 0.09, 880.0, 1.0, 0.003, 55.0);
    sound.addPartial(0.0, 0.09, 1760.0, 0.22, 0.003, 90.0);
    sound.addPartial(0.0, 0.09, 440.0, 0.35, 0.003, 40.0);
    return finished(sound, 0.002, 0.015);
}

SoundBuffer makeBrightClick()
{
    // Two quick rising notes (E6, A6): the same family as the soft click, but livelier.
    SoundBuffer sound(0.30);
    addNote(sound, 0.0, 0.30, 1318.5, 0.8, 30.0);
    addNote(sound, 0.065, 0.235, 1760.0, 1.0, 18.0);
    return finished(sound, 0.002, 0.04);
}

SoundBuffer makeRisingOctave()
{
    // C5, then C6 an octave above, ringing on.
    SoundBuffer sound(0.75);
    addNote(sound, 0.0, 0.75, 523.25, 0.9, 7.0);
    addNote(sound, 0.15, 0.60, 1046.5, 1.0, 5.0);
    return finished(sound, 0.004, 0.12);
}

SoundBuffer makeFallingSweep()
{
    // A gentle downward glide from G5 to G3, nearly a pure tone so it stays soft.
    SoundBuffer sound(0.50);
    sound.addGlide(0.0, 0.50, 784.0, 196.0, 1.0, 0.15, 0.03, 3.0);
    return finished(sound, 0.01, 0.08);
}

SoundBuffer makeResultsChime()
{
    // A small bell struck twice (G5, then C6): inharmonic upper partials give the bell colour.
    SoundBuffer sound(1.10);
    const double strikes[][2] = {{0.0, 783.99}, {0.22, 1046.5}};
    for (const auto& [start, pitch] : strikes) {
        const double length = 1.10 - start;
        sound.addPartial(start, length, pitch, 1.0, 0.003, 3.5);
        sound.addPartial(start, length, 2.0 * pitch, 0.45, 0.003, 5.0);
        sound.addPartial(start, length, 2.76 * pitch, 0.25, 0.002, 8.0);
        sound.addPartial(start, length, 5.40 * pitch, 0.10, 0.002, 14.0);
        sound.addPartial(start, length, 0.5 * pitch, 0.15, 0.010, 3.0);
    }
    return finished(sound, 0.003, 0.25);
}

} // namespace tallimo
