#pragma once

#include "sound/SoundOutput.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <chrono>
#include <memory>

namespace tallimo {

struct SoundLibrary;

// Plays the bundle's sounds through SDL's audio queue. Each sound file is loaded once, on first
// use, converted to the device's format and kept for the player's life. A sound started while
// another plays is mixed into what is still queued, so both are heard in full.
//
// A sound's length comes from its file, so no backend quirk can make a wait hang. Without an
// audio device, or with a missing file, play() does nothing and isPlaying() answers no.
class SoundPlayer : public SoundOutput {
public:
    SoundPlayer();
    ~SoundPlayer() override;

    void play(const QString& fileName) override;
    bool isPlaying(const QString& fileName) const override;
    std::chrono::milliseconds length(const QString& fileName) override;

    // Whether the sound library is installed; an absent audio device is not a failure. This
    // does not load the library, so it costs the start of the program nothing.
    static bool libraryAvailable();

    // Loads the sound library and opens the audio device ahead of the first sound.
    void prepare() override;

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

private:
    struct Sound {
        QByteArray samples; // in the device's format; empty when the sound cannot play
        std::chrono::milliseconds length{0};
        QElapsedTimer sinceStart;
    };

    bool openAudio();
    Sound* load(const QString& fileName);
    QByteArray readSamples(const QString& fileName, std::chrono::milliseconds& length) const;

    enum class Device { Unopened, Open, Unavailable };
    Device m_device = Device::Unopened;
    const SoundLibrary* m_library = nullptr;
    quint32 m_deviceId = 0;
    // The samples last handed to the device's queue; its unplayed end is what still sounds.
    QByteArray m_queued;
    QHash<QString, std::shared_ptr<Sound>> m_sounds;
};

} // namespace tallimo
