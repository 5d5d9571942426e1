#pragma once

#include <QStringList>

namespace tallimo {

class TallimoWindow;

// Plays nothing from now on, while every sound still lasts as long as its file (tests, soak runs).
void useSilentSounds(bool silent);

// Loads the sound library and opens the audio device ahead of the first sound.
void prepareSounds();

// Plays a bundle sound (starts it and returns at once).
void playSound(const QString& fileName);

// Waits, yielding to the event loop, until none of these sounds is still playing. Returns false
// when the wait was cut short because `owner` closed or the program is quitting; the caller then
// stops what it was doing.
bool waitForSounds(const TallimoWindow* owner, const QStringList& fileNames);

} // namespace tallimo
