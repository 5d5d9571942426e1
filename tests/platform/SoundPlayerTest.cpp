// A machine whose audio does not open still runs the program, silently, and says why in its log.
#include "platform/SoundPlayer.h"

#include <QRegularExpression>
#include <QtTest>

using namespace tallimo;

class SoundPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void audioThatDoesNotOpenIsLoggedAndSilent()
    {
        if (!SoundPlayer::libraryAvailable())
            QSKIP("the sound library is not installed");
        // SDL knows no driver by this name, so its audio does not start.
        qputenv("SDL_AUDIODRIVER", "tallimo-no-such-driver");
        SoundPlayer player;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^no audio: .+; the program plays "
                                                               "no sound$")));
        player.prepare();
        player.play(QStringLiteral("sContinue.wav"));
        QVERIFY(!player.isPlaying(QStringLiteral("sContinue.wav")));
        QCOMPARE(player.length(QStringLiteral("sContinue.wav")).count(), 0);
    }
};

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "SoundPlayerTest.moc"
