#include "platform/SoundPlayer.h"

#include "platform/BundlePaths.h"
#include "platform/LogCategories.h"
#include "platform/SoundLibrary.h"

#include <QFile>

namespace tallimo {

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer()
{
    if (m_device != Device::Open)
        return;
    m_library->haltChannel(-1);
    for (const auto& sound : std::as_const(m_sounds))
        if (sound->chunk)
            m_library->freeChunk(sound->chunk);
    m_library->closeAudio();
    m_library->quitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::libraryAvailable()
{
    return SoundLibrary::isInstalled();
}

void SoundPlayer::prepare()
{
    openAudio();
}

bool SoundPlayer::openAudio()
{
    if (m_device != Device::Unopened)
        return m_device == Device::Open;
    m_device = Device::Unavailable;
    m_library = SoundLibrary::load();
    if (!m_library) {
        qCWarning(lcSound, "the sound library cannot be loaded: the program plays no sound");
        return false;
    }
    // SDL must leave SIGINT and SIGTERM to the program.
    m_library->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (m_library->initSubSystem(SDL_INIT_AUDIO) != 0) {
        qCWarning(lcSound, "no audio: %s; the program plays no sound", m_library->getError());
        return false;
    }
    if (m_library->openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        qCWarning(lcSound, "the audio device does not open: %s; the program plays no sound",
                  m_library->getError());
        m_library->quitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_library->allocateChannels(16);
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
        sound->chunk = m_library->loadWavRw(m_library->rwFromFile(path.constData(), "rb"), 1);
        if (sound->chunk) {
            int frequency = 0;
            int channels = 0;
            Uint16 format = 0;
            m_library->querySpec(&frequency, &format, &channels);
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
    if (m_library->playChannelTimed(-1, sound->chunk, 0, -1) < 0)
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
