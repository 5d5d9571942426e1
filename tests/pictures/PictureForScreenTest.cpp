/*
 * Checks readForScreen, which reads a PNG stored at twice its layout size and returns it fitted to
 * a screen scale. storedPng builds the source pictures in memory, either one colour or a one-pixel
 * checkerboard. The local readForScreen wraps those bytes in a QImageReader before it calls the
 * library function. At scale 1 the picture is halved with averaging; at 2 or more the stored
 * pixels come back at ratio 2; a truncated PNG gives a null image.
 */
#include "pictures/PictureForScreen.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

using namespace tallimo;

namespace {
// A picture stored at 2×: black and white in alternate pixels, or one colour.
QByteArray storedPng(QSize size, QImage::Format format, bool checkered, QColor colour)
{
    QImage image(size, format);
    image.fill(colour);
    // For a checkerboard every pixel is overwritten, so the colour goes unused; that is why the
    // checkered rows pass an invalid QColor().
    if (checkered)
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixelColor(x, y, (x + y) % 2 ? Qt::black : Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
QImage readForScreen(const QByteArray& png, qreal screenScale)
{
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    // The format is named here, so the reader does not have to guess it from the bytes.
    QImageReader reader(&buffer, "png");
    return tallimo::readForScreen(reader, screenScale);
}
} // namespace

class PictureForScreenTest : public QObject {
    Q_OBJECT
private slots:
    void readForAScreenOfScaleOne_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("checkered");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QSize>("held");
        QTest::addColumn<QColor>("heldColour");
        const QColor grey(128, 128, 128);
        const QColor halfRed(255, 0, 0, 128);
        QTest::newRow("opaque, one colour")
            << QSize(40, 20) << int(QImage::Format_RGB32) << false << QColor(30, 140, 220)
            << QSize(20, 10) << QColor(30, 140, 220);
        // Black and white pixels in turn average to about 128 grey, whereas dropping every other
        // pixel would leave plain black or white.
        QTest::newRow("fine detail averages, not dropped")
            << QSize(40, 20) << int(QImage::Format_RGB32) << true << QColor() << QSize(20, 10)
            << grey;
        // At half alpha the red must survive scaling unchanged, and not come back darkened or with
        // a different alpha.
        QTest::newRow("translucent keeps its colour")
            << QSize(40, 20) << int(QImage::Format_ARGB32) << false << halfRed << QSize(20, 10)
            << halfRed;
        // 41×21 halves to 20.5×10.5 and comes back as 21×11.
        QTest::newRow("odd size, scaled by Qt")
            << QSize(41, 21) << int(QImage::Format_RGB32) << false << QColor(30, 140, 220)
            << QSize(21, 11) << QColor(30, 140, 220);
    }

    void readForAScreenOfScaleOne()
    {
        QFETCH(QSize, stored);
        QFETCH(int, format);
        QFETCH(bool, checkered);
        QFETCH(QColor, colour);
        QFETCH(QSize, held);
        QFETCH(QColor, heldColour);
        const QImage picture =
            readForScreen(storedPng(stored, QImage::Format(format), checkered, colour), 1.0);
        QCOMPARE(picture.size(), held);
        QCOMPARE(picture.devicePixelRatio(), 1.0);
        // Checks one corner and the middle of the bottom row, and allows each channel, alpha
        // included, to be off by up to 2 for rounding.
        for (const QPoint at : {QPoint(0, 0), QPoint(held.width() / 2, held.height() - 1)}) {
            const QColor got = picture.pixelColor(at);
            for (const auto& [channel, wanted] : {std::pair{got.red(), heldColour.red()},
                                                  std::pair{got.green(), heldColour.green()},
                                                  std::pair{got.blue(), heldColour.blue()},
                                                  std::pair{got.alpha(), heldColour.alpha()}})
                QVERIFY2(qAbs(channel - wanted) <= 2,
                         qPrintable(QStringLiteral("%1 at %2,%3 against %4")
                                        .arg(got.name(QColor::HexArgb))
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(heldColour.name(QColor::HexArgb))));
        }
    }

    void aDenseScreenGetsTheStoredPixels_data()
    {
        QTest::addColumn<qreal>("screenScale");
        QTest::newRow("2×") << 2.0;
        QTest::newRow("3×") << 3.0;
    }

    void aDenseScreenGetsTheStoredPixels()
    {
        QFETCH(qreal, screenScale);
        const QImage picture =
            readForScreen(storedPng({40, 20}, QImage::Format_RGB32, true, {}), screenScale);
        // At scale 2 and at scale 3 alike, the 40×20 stored pixels come back unscaled.
        QCOMPARE(picture.size(), QSize(40, 20));
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        // Pixel 1,0 is black in the checkerboard, and any resampling would have changed it.
        QCOMPARE(picture.pixelColor(1, 0), QColor(Qt::black));
    }

    void aDamagedPictureIsNull()
    {
        // Only the first 60 bytes are kept, giving a PNG cut short.
        const QByteArray cutShort =
            storedPng({40, 20}, QImage::Format_RGB32, false, Qt::red).left(60);
        QVERIFY(readForScreen(cutShort, 1.0).isNull());
    }
};

QTEST_GUILESS_MAIN(PictureForScreenTest)
#include "PictureForScreenTest.moc"
