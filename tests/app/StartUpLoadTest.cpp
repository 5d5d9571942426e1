#include "AppTest.h"
#include "TestBundle.h"
#include "app/Canvas.h"
#include "app/SingleInstance.h"
#include "chooser/wChooseLevel.h"
#include "platform/BundlePaths.h"
#include "program/ProgramServices.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tallimo;

namespace {
// Whether a shared library whose file name contains `name` is mapped into this process.
bool libraryMapped(const QByteArray& name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(name);
}
} // namespace

// What the program loads before its first window, and what it leaves until after.
class StartUpLoadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::useBuiltBundle(); }

    // The first test: nothing may have opened the sound device before it.
    void soundNetworkAndCodecsLoadOnlyOnceTheFirstWindowIsPainted()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("needs /proc to see which libraries are loaded");
        QVERIFY(!libraryMapped("libSDL2-2.0"));

        // The multimedia check finds the library without loading it.
        QVERIFY(App::instance()->Event_Open());
        QVERIFY(!libraryMapped("libSDL2-2.0"));

        openChooser();
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::current();
        QVERIFY(chooser);
        // Painted here and now: what waits for the first paint has not run yet. The sound
        // device (whose audio server client maps a sound file library and its codecs) opens
        // after it, Qt Network with the first score report.
        chooser->grab();
        QStringList mapped;
        for (const char* library :
             {"libQt6Network", "libtallimo_report_sender", "libSDL2", "libpulse", "libsndfile",
              "libFLAC", "libvorbis", "libogg", "libopus", "libmpg123", "libmp3lame",
              "libfluidsynth", "libmodplug", "libxmp", "libwavpack"})
            if (libraryMapped(library))
                mapped << QString::fromLatin1(library);
        QVERIFY2(mapped.isEmpty(), qPrintable(mapped.join(QLatin1String(", "))));

        QTRY_VERIFY(libraryMapped("libSDL2-2.0"));
        test::closeEveryWindow();
    }

    void theChooserLoadsNoImagePlugin()
    {
        // Its pictures are PNG and BMP, which Qt reads itself; probing for another format, or the
        // menu bar's extension arrow, would load every image plugin and their libraries.
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("needs /proc to see which libraries are loaded");
        openChooser();
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::current();
        QVERIFY(chooser);
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        chooser->grab();
        QVERIFY(!libraryMapped("/imageformats/"));
        test::closeEveryWindow();
    }

    void interfacePicturesAreDecodedAtTheSizeTheyAreDrawn()
    {
        // The offscreen screen draws one pixel per layout point; the files hold twice that.
        QCOMPARE(qApp->devicePixelRatio(), 1.0);
        const QPixmap title = bundlePicture(QStringLiteral("TallimoTitlePict"));
        QCOMPARE(title.size(), QSize(281, 83));
        QCOMPARE(title.devicePixelRatio(), 1.0);
        const QPixmap about = bundlePicture(QStringLiteral("Brenvak.bmp"));
        QCOMPARE(about.size(), QSize(137, 133));
    }

    // A screen of scale 1 reads the bundle's picture drawn at scale 1 alone, and scales the 2×
    // picture down only where there is none.
    void aScaleOneScreenReadsThePictureDrawnForIt_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("drawnAtScaleOne");
        QTest::newRow("drawn at scale 1 too") << "Both.png" << true;
        QTest::newRow("drawn at 2× only") << "Double.png" << false;
    }

    void aScaleOneScreenReadsThePictureDrawnForIt()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, drawnAtScaleOne);
        QTemporaryDir bundle;
        const QString resources = bundle.path() + QStringLiteral("/Resources");
        QVERIFY(QDir().mkpath(resources + QStringLiteral("/1x")));
        QVERIFY(QDir().mkpath(bundle.path() + QStringLiteral("/MacOS")));
        // Told apart by colour: the two drawings of one picture differ here.
        QImage twice(40, 20, QImage::Format_RGB32);
        twice.fill(Qt::red);
        QVERIFY(twice.save(resources + QLatin1Char('/') + fileName, "PNG"));
        if (drawnAtScaleOne) {
            QImage once(20, 10, QImage::Format_RGB32);
            once.fill(Qt::blue);
            QVERIFY(once.save(resources + QStringLiteral("/1x/") + fileName, "PNG"));
            // As the build records it: the copy was drawn from the named file.
            QFile named(resources + QLatin1Char('/') + fileName);
            QFile sources(resources + QStringLiteral("/1x/drawn-from.sha1"));
            QVERIFY(named.open(QIODevice::ReadOnly) && sources.open(QIODevice::WriteOnly));
            sources.write(
                QCryptographicHash::hash(named.readAll(), QCryptographicHash::Sha1).toHex() + "  " +
                fileName.toUtf8() + '\n');
        }
        const QString builtBundle = BundlePaths::executableDir();
        BundlePaths::setExecutableDir(bundle.path() + QStringLiteral("/MacOS"));
        const QPixmap picture = bundlePicture(fileName);
        BundlePaths::setExecutableDir(builtBundle);

        QCOMPARE(picture.size(), QSize(20, 10));
        QCOMPARE(picture.devicePixelRatio(), 1.0);
        QCOMPARE(picture.toImage().pixelColor(10, 5), QColor(drawnAtScaleOne ? Qt::blue : Qt::red));
    }

    void picturesDecodeByTheirOwnFormat_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("decodes");
        const auto bytesOf = [](const char* fileName) {
            QFile file(BundlePaths::resource(QString::fromLatin1(fileName)));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTest::newRow("a PNG") << bytesOf("pAlert.pict") << true;
        QTest::newRow("no bytes") << QByteArray() << false;
        QTest::newRow("a BMP") << bytesOf("Brenvak.bmp") << false;
    }

    void picturesDecodeByTheirOwnFormat()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, decodes);
        QCOMPARE(!decodePng(bytes).isNull(), decodes);
    }
};

namespace {
// What start-up loads is the program's own: SDL's player, the deferred report sender and the
// multimedia check that finds the sound library without loading it.
std::unique_ptr<tallimo::Services> programServicesAtFullSpeed()
{
    auto services = tallimo::programServices();
    services->fullSpeedAnimations = true;
    return services;
}
} // namespace

TALLIMO_APP_TEST_MAIN_WITH(StartUpLoadTest, programServicesAtFullSpeed)
#include "StartUpLoadTest.moc"
