// The program plays through SDL's audio. A sound is "playing" for exactly as long as its file
// lasts, as with the silent player; a machine whose audio does not open, or a sound that does not
// load, runs silently and says why in its log.
#include "sound/SoundPlayer.h"

#include "TestBundle.h"
#include "platform/BundlePaths.h"
#include "platform/ResourceNames.h"
#include "sound/SilentSoundPlayer.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;

class SoundPlayerTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each starts with the library checked, the built bundle
    // in use and SDL_AUDIODRIVER set back to the device-less driver, even after a test that
    // changed it.
    void init()
    {
        if (!SoundPlayer::libraryAvailable())
            QSKIP("the sound library is not installed");
        test::useBuiltBundle();
        // SDL's device-less driver plays in real time and sends nothing anywhere.
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    // One row per bundled sound, named after its resource, so every sound listed here is both
    // measured and played.
    void playsForTheFilesOwnLength_data()
    {
        QTest::addColumn<QString>("sound");
        namespace names = ResourceNames;
        for (const char* name : {names::kContinueSound, names::kBeginSound, names::kCorrectSound,
                                 names::kWrongSound, names::kChimeSound})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void playsForTheFilesOwnLength()
    {
        QFETCH(QString, sound);
        SoundPlayer player;
        SilentSoundPlayer silent;
        player.prepare();
        // The length must be positive and equal to what the silent player reports for the same
        // file, so both players keep a sound playing for the same time.
        const auto length = player.length(sound);
        QVERIFY(length.count() > 0);
        QCOMPARE(length.count(), silent.length(sound).count());

        // The timer starts just after play(), so it can only understate how long the sound has
        // played; the last check fails only if playing ended before the file's length, and the
        // wait allows that length plus one second.
        QElapsedTimer sincePlay;
        player.play(sound);
        sincePlay.start();
        QVERIFY(player.isPlaying(sound));
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(sound), int(length.count()) + 1000);
        QVERIFY(sincePlay.elapsed() >= length.count());
    }

    void overlappingSoundsEachPlayTheirLength()
    {
        const QString chime = QString::fromLatin1(ResourceNames::kChimeSound);
        const QString click = QString::fromLatin1(ResourceNames::kContinueSound);
        SoundPlayer player;
        // The click starts while the chime is still playing; both must report playing at once, and
        // both must stop within the chime's length plus one second.
        player.play(chime);
        player.play(click);
        QVERIFY(player.isPlaying(chime));
        QVERIFY(player.isPlaying(click));
        QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(chime) && !player.isPlaying(click),
                                 int(player.length(chime).count()) + 1000);
    }

    // The "missing" and "empty" rows both carry no bytes and differ only in present: no file at
    // all against a file of zero bytes. The last two rows write bytes that are not a whole WAV
    // file.
    void soundThatDoesNotLoadHasNoLength_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not a WAV") << QByteArray("ID3\x03 some other sound entirely") << true;
        QTest::newRow("header only") << QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16) << true;
    }
    void soundThatDoesNotLoadHasNoLength()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        // A throwaway bundle with Contents/MacOS and Contents/Resources; pointing the executable
        // folder inside it makes BundlePaths::resource() name a file in that Resources folder.
        QTemporaryDir bundle;
        QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("Contents/MacOS")));
        QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("Contents/Resources")));
        BundlePaths::setExecutableDir(bundle.path() + QStringLiteral("/Contents/MacOS"));
        if (present) {
            QFile file(BundlePaths::resource(QStringLiteral("broken.wav")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        SoundPlayer player;
        // The warning must appear and start with the sound's name and "does not load: "; the
        // reason that follows may be any text.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^the sound broken.wav does not "
                                                               "load: ")));
        QCOMPARE(player.length(QStringLiteral("broken.wav")).count(), 0);
        player.play(QStringLiteral("broken.wav"));
        QVERIFY(!player.isPlaying(QStringLiteral("broken.wav")));
    }

    void audioThatDoesNotOpenIsLoggedAndSilent()
    {
        // SDL knows no driver by this name, so its audio does not start.
        qputenv("SDL_AUDIODRIVER", "tallimo-no-such-driver");
        SoundPlayer player;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^no audio: .+; the program plays "
                                                               "no sound$")));
        // The warning is expected from prepare(); after it, play() starts nothing and even a
        // bundled sound reports no length.
        player.prepare();
        player.play(QStringLiteral("sContinue.wav"));
        QVERIFY(!player.isPlaying(QStringLiteral("sContinue.wav")));
        QCOMPARE(player.length(QStringLiteral("sContinue.wav")).count(), 0);
    }
};

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "SoundPlayerTest.moc"
