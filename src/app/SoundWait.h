#pragma once

#include <QStringList>

namespace tallimo {

class TallimoWindow;

// Gets the services' sound output ready ahead of the first sound.
void prepareSounds();

// Plays a bundle sound (starts it and returns at once).
void playSound(const QString& fileName);

// Waits, yielding to the event loop, until none of these sounds is still playing. Returns false
// when the wait was cut short because `owner` closed or the program is quitting; the caller then
// stops what it was doing.
bool waitForSounds(const TallimoWindow* owner, const QStringList& fileNames);

} // namespace tallimo
