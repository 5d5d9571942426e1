#include "sound/SilentSoundPlayer.h"

#include "platform/BundlePaths.h"

#include <QFile>
#include <QtEndian>

namespace tallimo {

namespace {
quint32 le32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
} // namespace

std::chrono::milliseconds wavLength(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::chrono::milliseconds(0);
    quint32 byteRate = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = le32(bytes, at + 4);
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= bytes.size())
            byteRate = le32(bytes, at + 8 + 8);
        if (id == "data") {
            if (byteRate == 0)
                return std::chrono::milliseconds(0);
            // A file cut short lasts only as long as the data it still holds.
            const qint64 held = qMin<qint64>(size, bytes.size() - (at + 8));
            return std::chrono::milliseconds(held * 1000 / byteRate);
        }
        at += 8 + qsizetype(size) + (size & 1);
    }
    return std::chrono::milliseconds(0);
}

void SilentSoundPlayer::play(const QString& fileName)
{
    length(fileName);
    m_sounds[fileName].sinceStart.start();
}

bool SilentSoundPlayer::isPlaying(const QString& fileName) const
{
    const auto sound = m_sounds.constFind(fileName);
    return sound != m_sounds.cend() && sound->sinceStart.isValid() &&
           sound->sinceStart.elapsed() < sound->length.count();
}

std::chrono::milliseconds SilentSoundPlayer::length(const QString& fileName)
{
    if (const auto known = m_sounds.constFind(fileName); known != m_sounds.cend())
        return known->length;
    QFile file(BundlePaths::resource(fileName));
    Sound& sound = m_sounds[fileName];
    if (file.open(QIODevice::ReadOnly))
        sound.length = wavLength(file.readAll());
    return sound.length;
}

} // namespace tallimo
