#include "sound/SoundPlayer.h"

#include "log/LogCategories.h"
#include "platform/BundlePaths.h"
#include "sound/SampleMix.h"
#include "sound/SoundLibrary.h"

#include <QFile>

namespace tallimo {

namespace {
// The device is opened in one format and every sound is converted to it when loaded, so sounds
// can be mixed by adding samples. SDL converts to whatever the hardware wants.
constexpr int kFrequency = 44100;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * 2;
} // namespace

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer()
{
    if (m_device != Device::Open)
        return;
    m_library->closeAudioDevice(m_deviceId);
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
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = kFormat;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    // No callback: the device plays what play() queues, and silence when the queue is empty.
    m_deviceId = m_library->openAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_deviceId == 0) {
        qCWarning(lcSound, "the audio device does not open: %s; the program plays no sound",
                  m_library->getError());
        m_library->quitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_library->pauseAudioDevice(m_deviceId, 0);
    qCDebug(lcSound, "audio through SDL's %s driver", m_library->currentAudioDriver());
    m_device = Device::Open;
    return true;
}

QByteArray SoundPlayer::readSamples(const QString& fileName,
                                    std::chrono::milliseconds& length) const
{
    const QByteArray path = QFile::encodeName(BundlePaths::resource(fileName));
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 size = 0;
    if (!m_library->loadWavRw(m_library->rwFromFile(path.constData(), "rb"), 1, &wavFormat, &buffer,
                              &size)) {
        qCWarning(lcSound, "the sound %s does not load: %s", qPrintable(fileName),
                  m_library->getError());
        return {};
    }
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels;
    if (wavFormat.freq > 0 && bytesPerFrame > 0)
        length = std::chrono::milliseconds(qint64(size) * 1000 /
                                           (qint64(wavFormat.freq) * bytesPerFrame));

    SDL_AudioCVT conversion{};
    QByteArray samples;
    if (m_library->buildAudioCvt(&conversion, wavFormat.format, wavFormat.channels, wavFormat.freq,
                                 kFormat, kChannels, kFrequency) < 0) {
        qCWarning(lcSound, "the sound %s cannot be converted: %s", qPrintable(fileName),
                  m_library->getError());
        length = std::chrono::milliseconds(0);
    } else {
        samples.resize(qsizetype(size) * qMax(1, conversion.len_mult));
        std::copy_n(buffer, size, samples.data());
        conversion.buf = reinterpret_cast<Uint8*>(samples.data());
        conversion.len = int(size);
        if (conversion.needed && m_library->convertAudio(&conversion) != 0) {
            qCWarning(lcSound, "the sound %s cannot be converted: %s", qPrintable(fileName),
                      m_library->getError());
            samples.clear();
            length = std::chrono::milliseconds(0);
        } else {
            samples.truncate(conversion.needed ? conversion.len_cvt : qsizetype(size));
            samples.truncate(samples.size() - samples.size() % kBytesPerFrame);
            // The conversion asked for room for its largest case; keep only what it wrote.
            samples.squeeze();
        }
    }
    m_library->freeWav(buffer);
    if (samples.isEmpty())
        length = std::chrono::milliseconds(0);
    return samples;
}

SoundPlayer::Sound* SoundPlayer::load(const QString& fileName)
{
    if (auto found = m_sounds.constFind(fileName); found != m_sounds.cend())
        return found->get();
    auto sound = std::make_shared<Sound>();
    if (openAudio())
        sound->samples = readSamples(fileName, sound->length);
    return m_sounds.insert(fileName, sound)->get();
}

void SoundPlayer::play(const QString& fileName)
{
    Sound* sound = load(fileName);
    if (sound->samples.isEmpty())
        return;
    // The device's thread takes from the queue while this runs; locked, the unplayed end of
    // what was queued last stays put until the mix replaces it.
    m_library->lockAudioDevice(m_deviceId);
    const qsizetype unplayed =
        qMin<qsizetype>(m_library->queuedAudioSize(m_deviceId), m_queued.size());
    m_queued = m_queued.right(unplayed - unplayed % kBytesPerFrame);
    mixSamples(m_queued, sound->samples);
    m_library->clearQueuedAudio(m_deviceId);
    const bool queued =
        m_library->queueAudio(m_deviceId, m_queued.constData(), Uint32(m_queued.size())) == 0;
    m_library->unlockAudioDevice(m_deviceId);
    if (!queued) {
        qCWarning(lcSound, "the sound %s does not play: %s", qPrintable(fileName),
                  m_library->getError());
        m_queued.clear();
        return;
    }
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
