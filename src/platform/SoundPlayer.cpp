#include "platform/SoundPlayer.h"

#include "platform/BundlePaths.h"

#include <QFile>
#include <SDL.h>
#include <SDL_mixer.h>

namespace tallimo {

SoundPlayer& SoundPlayer::instance()
{
    static SoundPlayer player;
    return player;
}

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer()
{
    if (m_device != Device::Open)
        return;
    Mix_HaltChannel(-1);
    for (const auto& sound : std::as_const(m_sounds))
        if (sound->chunk)
            Mix_FreeChunk(sound->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::libraryAvailable()
{
    const SDL_version* linked = Mix_Linked_Version();
    return linked && linked->major >= 2;
}

bool SoundPlayer::openAudio()
{
    if (m_device != Device::Unopened)
        return m_device == Device::Open;
    m_device = Device::Unavailable;
    // SDL must leave SIGINT and SIGTERM to the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    m_device = Device::Open;
    return true;
}

SoundPlayer::Sound* SoundPlayer::load(const QString& fileName)
{
    if (auto found = m_sounds.constFind(fileName); found != m_sounds.cend())
        return found->get();
    auto sound = std::make_shared<Sound>();
    if (openAudio()) {
        const QByteArray path = QFile::encodeName(BundlePaths::resource(fileName));
        sound->chunk = Mix_LoadWAV(path.constData());
        if (sound->chunk) {
            int frequency = 0;
            int channels = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&frequency, &format, &channels);
            const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
            if (frequency > 0 && bytesPerFrame > 0)
                sound->length = std::chrono::milliseconds(qint64(sound->chunk->alen) * 1000 /
                                                          (qint64(frequency) * bytesPerFrame));
        }
    }
    return m_sounds.insert(fileName, sound)->get();
}

void SoundPlayer::play(const QString& fileName)
{
    Sound* sound = load(fileName);
    if (!sound->chunk)
        return;
    if (Mix_PlayChannel(-1, sound->chunk, 0) < 0)
        return;
    sound->sinceStart.start();
}

bool SoundPlayer::isPlaying(const QString& fileName) const
{
    const auto found = m_sounds.constFind(fileName);
    if (found == m_sounds.cend())
        return false;
    const Sound& sound = **found;
    return sound.sinceStart.isValid() && sound.sinceStart.elapsed() < qint64(sound.length.count());
}

std::chrono::milliseconds SoundPlayer::length(const QString& fileName)
{
    return load(fileName)->length;
}

} // namespace tallimo
