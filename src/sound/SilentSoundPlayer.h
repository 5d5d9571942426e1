#pragma once

#include "sound/SoundOutput.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <chrono>

namespace tallimo {

// Plays nothing, but keeps each bundle sound "playing" for as long as its WAV file lasts, so every
// wait in the program takes its real time without an audio device. Used when the program runs
// silently by request (tests, soak runs).
class SilentSoundPlayer : public SoundOutput {
public:
    void play(const QString& fileName) override;
    bool isPlaying(const QString& fileName) const override;
    // The sound's length from its file, or zero when the file is missing or no WAV.
    std::chrono::milliseconds length(const QString& fileName) override;

private:
    struct Sound {
        std::chrono::milliseconds length{0};
        QElapsedTimer sinceStart;
    };
    QHash<QString, Sound> m_sounds;
};

// How long the WAV file `bytes` plays: its data, or as much of it as the file holds, at its byte
// rate; zero when the bytes are not a WAV file.
std::chrono::milliseconds wavLength(const QByteArray& bytes);

} // namespace tallimo
