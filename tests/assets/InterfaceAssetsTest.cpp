/*
 * Checks the interface assets copied into the built bundle's Contents/Resources. Each picture must
 * decode at twice its size on screen, and its copy under "1x/" at the size on screen; it must not
 * be one flat colour; and each 1x copy's source must be recorded by SHA-1 hash in
 * "1x/drawn-from.sha1". Each sound is parsed by readWav, a minimal RIFF WAVE chunk walker. It must
 * be mono, 16-bit, 44.1 kHz PCM, between 0.02 and 1.2 seconds long, loud enough without clipping,
 * and near silent at both ends.
 */
#include "TestBundle.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

QString resourcePath(const QString& fileName)
{
    return tallimo::test::builtBundleDir() + QStringLiteral("/Contents/Resources/") + fileName;
}

// Holds the fmt fields and the data chunk read as 16-bit samples. The samples are read that way
// whatever bitsPerSample says, and the test checks bitsPerSample separately.
struct PcmSound {
    quint16 audioFormat = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint16 bitsPerSample = 0;
    QList<qint16> samples;
};

// Reads the "fmt " and "data" chunks of a RIFF WAVE file, skipping any others.
std::optional<PcmSound> readWav(const QByteArray& bytes)
{
    // The 12-byte header is "RIFF", a size that is not used, then "WAVE".
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    PcmSound sound;
    bool haveFormat = false;
    bool haveData = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        // Each chunk has an 8-byte header, a four-character id followed by a little-endian length,
        // and then its body.
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        // A chunk claiming more bytes than remain rejects the whole file before any of its body is
        // read. The comparison is made in 64 bits.
        if (size > static_cast<quint64>(bytes.size() - at - 8))
            return std::nullopt;
        // In the fmt chunk, the format is at offset 0, the channels at 2, the sample rate at 4 and
        // the bits per sample at 14. The byte rate and block alignment between them are not used.
        if (id == "fmt " && size >= 16) {
            sound.audioFormat = qFromLittleEndian<quint16>(body);
            sound.channels = qFromLittleEndian<quint16>(body + 2);
            sound.sampleRate = qFromLittleEndian<quint32>(body + 4);
            sound.bitsPerSample = qFromLittleEndian<quint16>(body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // Reads pairs of bytes. An odd trailing byte is left out. A second data chunk appends
            // its samples, while a second fmt chunk overwrites the first.
            for (quint32 i = 0; i + 1 < size; i += 2)
                sound.samples.append(qFromLittleEndian<qint16>(body + i));
            haveData = true;
        }
        // RIFF pads odd-sized chunks to an even length, so a chunk of size 5 advances the position
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size % 2);
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    return sound;
}

} // namespace

class InterfaceAssetsTest : public QObject {
    Q_OBJECT

private slots:
    void pictureDecodesAtItsScale_data();
    void pictureDecodesAtItsScale();
    void soundIsShortCleanPcm_data();
    void soundIsShortCleanPcm();
};

void InterfaceAssetsTest::pictureDecodesAtItsScale_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("logicalSize");
    QTest::addColumn<QByteArray>("requiredFormat"); // empty: any format Qt reads
    QTest::addColumn<int>("scale");

    struct Picture {
        const char* row;
        const char* fileName;
        QSize logicalSize;
        QByteArray requiredFormat;
    };
    // A non-empty requiredFormat makes the test check the format QImageReader detects. The rest
    // may be in any format Qt can read.
    const Picture pictures[] = {
        {"title", "TallimoTitlePict", {281, 83}, {}},
        {"border", "ChooseLevelBorder", {78, 394}, {}},
        {"pie chart", "chooselevelpiechart.pict", {86, 69}, {}},
        {"alert", "pAlert.pict", {68, 68}, {}},
        {"divider", "divider.pict", {585, 15}, {}},
        {"maker name", "VumoCompNamPict.bmp", {392, 62}, "bmp"},
        {"maker logo", "Brenvak.bmp", {137, 133}, "bmp"},
    };
    // Twice the size on screen for dense screens, and the size on screen in "1x" for the others.
    for (const Picture& p : pictures) {
        // Two rows per picture: the main file at scale 2 and its "1x/" copy at scale 1, so the
        // title must be 562 × 166 and 281 × 83.
        QTest::newRow(p.row) << p.fileName << p.logicalSize << p.requiredFormat << 2;
        QTest::addRow("%s at 1x", p.row)
            << QStringLiteral("1x/") + p.fileName << p.logicalSize << p.requiredFormat << 1;
    }
}

void InterfaceAssetsTest::pictureDecodesAtItsScale()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, logicalSize);
    QFETCH(QByteArray, requiredFormat);
    QFETCH(int, scale);

    const QString path = resourcePath(fileName);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QImageReader reader(path);
    if (!requiredFormat.isEmpty())
        QCOMPARE(reader.format(), requiredFormat);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), logicalSize * scale);

    // Something was drawn: the picture is not one flat colour.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRgb first = pixels.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < pixels.height() && !varied; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        varied = std::any_of(row, row + pixels.width(), [first](QRgb p) { return p != first; });
    }
    QVERIFY(varied);

    // A copy at 1x is used only where the build recorded the named picture it was drawn from.
    if (scale == 1) {
        // Removes the "1x/" prefix to open the main picture, so "1x/divider.pict" is checked
        // through "divider.pict".
        QFile named(resourcePath(fileName.mid(fileName.indexOf(QLatin1Char('/')) + 1)));
        QFile sources(resourcePath(QStringLiteral("1x/drawn-from.sha1")));
        QVERIFY(named.open(QIODevice::ReadOnly) && sources.open(QIODevice::ReadOnly));
        // The expected line is the hex SHA-1 of the main picture, two spaces and its file name,
        // the format sha1sum writes. It must match a whole line of the record.
        const QByteArray line =
            QCryptographicHash::hash(named.readAll(), QCryptographicHash::Sha1).toHex() + "  " +
            QFileInfo(named).fileName().toUtf8();
        QVERIFY2(sources.readAll().split('\n').contains(line), line.constData());
    }
}

void InterfaceAssetsTest::soundIsShortCleanPcm_data()
{
    QTest::addColumn<QString>("fileName");
    for (const char* name : {"sContinue.wav", "sContinue2.wav", "sCorrectOctaves.wav",
                             "sWrongLaser.wav", "sChime.wav"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void InterfaceAssetsTest::soundIsShortCleanPcm()
{
    QFETCH(QString, fileName);

    QFile file(resourcePath(fileName));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const std::optional<PcmSound> sound = readWav(file.readAll());
    QVERIFY2(sound.has_value(), "not a RIFF WAVE file with fmt and data chunks");
    // Format 1 is integer PCM in the WAVE format.
    QCOMPARE(sound->audioFormat, quint16(1));
    QCOMPARE(sound->channels, quint16(1));
    QCOMPARE(sound->sampleRate, quint32(44100));
    QCOMPARE(sound->bitsPerSample, quint16(16));

    // The sound is mono, so samples equal frames: 22050 samples at 44100 Hz last 0.5 seconds.
    const double seconds = double(sound->samples.size()) / sound->sampleRate;
    QVERIFY2(seconds > 0.02 && seconds < 1.2, qPrintable(QString::number(seconds)));

    int peak = 0;
    for (qint16 sample : sound->samples)
        peak = std::max(peak, std::abs(int(sample)));
    // 32768 / 4 = 8192, a quarter of full scale. The peak must be above that and below 32000.
    QVERIFY2(peak > 32768 / 4, qPrintable(QStringLiteral("too quiet: peak %1").arg(peak)));
    QVERIFY2(peak < 32000, qPrintable(QStringLiteral("clipped: peak %1").arg(peak)));

    // Faded in and out: the first and last samples are near silence, so playback does not click.
    constexpr int edgeLimit = 328; // 1 % of full scale
    QVERIFY(std::abs(int(sound->samples.first())) < edgeLimit);
    QVERIFY(std::abs(int(sound->samples.last())) < edgeLimit);
}

QTEST_GUILESS_MAIN(InterfaceAssetsTest)
#include "InterfaceAssetsTest.moc"
