#include "platform/BitmapFile.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <QtTest>

using namespace tallimo;

namespace {
QByteArray bitmapOf(QSize size, QImage::Format format)
{
    QImage image(size, format);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The same pixels stored top row first, as a negative height says.
QByteArray topDown(QByteArray bytes)
{
    const qint32 height = qFromLittleEndian<qint32>(bytes.constData() + 22);
    qToLittleEndian<qint32>(-height, bytes.data() + 22);
    return bytes;
}
} // namespace

class BitmapFileTest : public QObject {
    Q_OBJECT
private slots:
    void wholeOrCut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        // An odd width: every row is padded to four bytes.
        const QByteArray rgb = bitmapOf({273, 66}, QImage::Format_RGB32);
        const QByteArray argb = bitmapOf({40, 30}, QImage::Format_ARGB32);
        QTest::newRow("whole") << rgb << true;
        QTest::newRow("whole, with more after it") << rgb + QByteArray(10, 'x') << true;
        QTest::newRow("whole, stored top down") << topDown(rgb) << true;
        QTest::newRow("whole, with alpha") << argb << true;
        QTest::newRow("last byte missing") << rgb.chopped(1) << false;
        QTest::newRow("cut in half") << rgb.left(rgb.size() / 2) << false;
        QTest::newRow("top down, cut in half") << topDown(rgb).left(rgb.size() / 2) << false;
        QTest::newRow("with alpha, last row missing") << argb.chopped(40 * 4) << false;
        QTest::newRow("header only") << rgb.left(54) << false;
        QTest::newRow("header cut") << rgb.left(30) << true; // its reader refuses it
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("no bitmap") << QByteArray(200, 'P') << true;
    }

    void wholeOrCut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QCOMPARE(bitmapIsWhole(bytes.left(54), bytes.size()), whole);
    }
};

QTEST_GUILESS_MAIN(BitmapFileTest)
#include "BitmapFileTest.moc"
