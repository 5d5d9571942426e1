#include "platform/BitmapFile.h"

#include <QFile>
#include <QtEndian>

namespace tallimo {
namespace {
constexpr qsizetype kHeaderSize = 54; // file header and the common info header

template <typename T> T at(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };
} // namespace

bool bitmapIsWhole(const QByteArray& header, qint64 fileSize)
{
    if (header.size() < kHeaderSize || !header.startsWith("BM"))
        return true;
    const qint64 pixelsAt = at<quint32>(header, 10);
    const quint32 infoSize = at<quint32>(header, 14);
    if (infoSize < 40) // the old core header has none of the fields below
        return fileSize >= pixelsAt;
    const qint64 width = at<qint32>(header, 18);
    const qint64 height = qAbs(qint64(at<qint32>(header, 22)));
    const qint64 bitsPerPixel = at<quint16>(header, 28);
    const quint32 compression = at<quint32>(header, 30);
    const qint64 imageSize = at<quint32>(header, 34);
    if (compression == Rgb || compression == BitFields) {
        const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        return fileSize >= pixelsAt + rowBytes * height;
    }
    if (compression == Rle8 || compression == Rle4)
        return fileSize >= pixelsAt + imageSize;
    return true;
}

bool bitmapFileIsWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return bitmapIsWhole(file.read(kHeaderSize), file.size());
}

} // namespace tallimo
