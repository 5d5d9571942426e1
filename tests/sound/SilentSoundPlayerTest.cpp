// The silent player's sound lengths come from the WAV files themselves, also when one is cut short.
#include "sound/SilentSoundPlayer.h"

#include <QtEndian>
#include <QtTest>

using namespace tallimo;

namespace {
// Writes the value as four bytes, least significant first, as RIFF fields need.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A PCM WAV file at `byteRate` whose data chunk declares `declared` bytes and holds `held`.
QByteArray wav(quint32 byteRate, quint32 declared, int held, const QByteArray& extraChunk = {})
{
    // Holds the fmt chunk's 16 bytes with byteRate in its byte-rate field; each row's expected
    // length is the bytes held divided by byteRate.
    QByteArray fmt = QByteArray("\x01\x00\x01\x00", 4) + le32(byteRate / 2) + le32(byteRate) +
                     QByteArray("\x02\x00\x10\x00", 4);
    // The RIFF size 36 + declared counts "WAVE", the 24-byte fmt chunk and the 8-byte data header;
    // the data chunk then claims declared bytes, but only held zero bytes follow.
    return "RIFF" + le32(36 + declared) + "WAVE" + extraChunk + "fmt " + le32(16) + fmt + "data" +
           le32(declared) + QByteArray(held, '\0');
}
} // namespace

class SilentSoundPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void lengthFromFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("milliseconds");
        // 44100 bytes at 88200 bytes a second is 500 ms; with only 8820 held it is 100 ms, so held
        // bytes count, not declared ones.
        QTest::newRow("whole") << wav(88200, 44100, 44100) << 500;
        QTest::newRow("cut short") << wav(88200, 44100, 8820) << 100;
        // The LIST chunk has an odd size of 3 plus a pad byte, which must be stepped over to find
        // fmt; 88200 bytes give 1000 ms.
        QTest::newRow("odd chunk before fmt")
            << wav(88200, 88200, 88200, "LIST" + le32(3) + QByteArray("abc\0", 4)) << 1000;
        // The first 36 bytes end right after the fmt chunk, before the data header.
        QTest::newRow("no data chunk") << wav(88200, 0, 0).left(36) << 0;
        // A zero byte rate yields 0 ms instead of a division by zero.
        QTest::newRow("zero byte rate") << wav(0, 100, 100) << 0;
        QTest::newRow("not a WAV") << QByteArray("ID3\x03 not a wave file at all") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        // A chunk size reaching far past the file's end yields 0 ms.
        QTest::newRow("chunk size past the end")
            << "RIFF" + le32(100) + "WAVE" + "junk" + le32(0xFFFFFFF0u) + "xx" << 0;
    }
    void lengthFromFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, milliseconds);
        QCOMPARE(wavLength(file).count(), milliseconds);
    }
};

QTEST_GUILESS_MAIN(SilentSoundPlayerTest)
#include "SilentSoundPlayerTest.moc"
