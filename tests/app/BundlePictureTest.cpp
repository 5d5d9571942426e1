// The named picture file decides what a canvas shows, on a screen of scale 1 and on a dense one:
// the 1× copy beside it stands in for it only when the build drew the copy from that very file.
// CTest runs this once as it is and once with QT_SCALE_FACTOR=2.
#include "SolidPng.h"
#include "app/Canvas.h"
#include "platform/BundlePaths.h"
#include "platform/ResourceNames.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;

namespace {

enum class Change { None, Removed, Replaced, FolderInItsPlace, NoRecord };

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

Q_DECLARE_METATYPE(Change)

class BundlePictureTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const qreal asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
        QCOMPARE(qApp->devicePixelRatio(), asked);
    }

    void namedFileDecides_data()
    {
        QTest::addColumn<Change>("change");
        // What shows, on a screen of scale 1 and of scale 2; transparent: the canvas is blank.
        QTest::addColumn<QColor>("onScaleOne");
        QTest::addColumn<QColor>("onScaleTwo");
        const QColor blank = Qt::transparent;
        // As built: red at 2×, its copy blue at 1×, told apart by colour.
        QTest::newRow("as built") << Change::None << QColor(Qt::blue) << QColor(Qt::red);
        QTest::newRow("named file removed") << Change::Removed << blank << blank;
        QTest::newRow("named file replaced by another picture")
            << Change::Replaced << QColor(Qt::green) << QColor(Qt::green);
        QTest::newRow("a folder in the named file's place")
            << Change::FolderInItsPlace << blank << blank;
        QTest::newRow("no record of what the copy was drawn from")
            << Change::NoRecord << QColor(Qt::red) << QColor(Qt::red);
    }

    void namedFileDecides()
    {
        QFETCH(Change, change);
        QFETCH(QColor, onScaleOne);
        QFETCH(QColor, onScaleTwo);
        // Pictures are kept for the run by name: each row has its own.
        const QString name = QStringLiteral("%1.png").arg(QTest::currentDataTag());
        QTemporaryDir bundle;
        const QString resources = bundle.path() + QStringLiteral("/Resources");
        const QString singleScale =
            resources + QLatin1Char('/') + QLatin1String(ResourceNames::kSingleScaleFolder);
        QVERIFY(QDir().mkpath(singleScale));
        QVERIFY(QDir().mkpath(bundle.path() + QStringLiteral("/MacOS")));
        const QByteArray built = test::solidPng({40, 20}, Qt::red);
        QVERIFY(write(resources + QLatin1Char('/') + name, built));
        QVERIFY(write(singleScale + QLatin1Char('/') + name, test::solidPng({20, 10}, Qt::blue)));
        const QByteArray record =
            QCryptographicHash::hash(built, QCryptographicHash::Sha1).toHex() + "  " +
            name.toUtf8() + '\n';
        QVERIFY(write(
            singleScale + QLatin1Char('/') + QLatin1String(ResourceNames::kSingleScaleSources),
            change == Change::NoRecord ? QByteArray("\n") : "0000  other.png\n" + record));
        switch (change) {
        case Change::None:
        case Change::NoRecord:
            break;
        case Change::Removed:
            QVERIFY(QFile::remove(resources + QLatin1Char('/') + name));
            break;
        case Change::Replaced:
            QVERIFY(
                write(resources + QLatin1Char('/') + name, test::solidPng({40, 20}, Qt::green)));
            break;
        case Change::FolderInItsPlace:
            QVERIFY(QFile::remove(resources + QLatin1Char('/') + name));
            QVERIFY(QDir(resources).mkdir(name));
            break;
        }

        BundlePaths::setExecutableDir(bundle.path() + QStringLiteral("/MacOS"));
        const QPixmap picture = bundlePicture(name);
        BundlePaths::setExecutableDir({});

        const qreal scale = qApp->devicePixelRatio();
        const QColor expected = scale == 1.0 ? onScaleOne : onScaleTwo;
        if (expected == QColor(Qt::transparent)) {
            QVERIFY(picture.isNull());
            return;
        }
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(20, 10));
        QCOMPARE(picture.devicePixelRatio(), scale);
        const QImage image = picture.toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), expected);
    }
};

QTEST_MAIN(BundlePictureTest)
#include "BundlePictureTest.moc"
