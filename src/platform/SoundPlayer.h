#pragma once

#include "platform/SoundOutput.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <chrono>
#include <memory>

struct Mix_Chunk;

namespace tallimo {

struct SoundLibrary;

// Plays the bundle's sounds through the sound library. Each sound file is loaded once, on first
// use, and kept for the player's life.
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
        Mix_Chunk* chunk = nullptr;
        std::chrono::milliseconds length{0};
        QElapsedTimer sinceStart;
    };

    bool openAudio();
    Sound* load(const QString& fileName);

    enum class Device { Unopened, Open, Unavailable };
    Device m_device = Device::Unopened;
    const SoundLibrary* m_library = nullptr;
    QHash<QString, std::shared_ptr<Sound>> m_sounds;
};

} // namespace tallimo
