#include "pictures/PictureForScreen.h"

#include <QImageReader>
#include <algorithm>

namespace tallimo {
namespace {
// Each pixel of the result is the mean of a 2 × 2 block of the source, channel by channel: what a
// screen of half the density would show, at a small part of the cost of Qt's general smooth
// scaling. Two channels are summed at once in the 16-bit halves of a word.
QImage halved(const QImage& source)
{
    const QImage image = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage half(image.width() / 2, image.height() / 2, image.format());
    const auto lanes = [](quint32 a, quint32 b, quint32 c, quint32 d) {
        constexpr quint32 kMask = 0x00ff00ff;
        constexpr quint32 kRounding = 0x00020002;
        return (((a & kMask) + (b & kMask) + (c & kMask) + (d & kMask) + kRounding) >> 2) & kMask;
    };
    for (int y = 0; y < half.height(); ++y) {
        const auto* top = reinterpret_cast<const quint32*>(image.constScanLine(2 * y));
        const auto* bottom = reinterpret_cast<const quint32*>(image.constScanLine(2 * y + 1));
        auto* out = reinterpret_cast<quint32*>(half.scanLine(y));
        for (int x = 0; x < half.width(); ++x) {
            const quint32 a = top[2 * x], b = top[2 * x + 1];
            const quint32 c = bottom[2 * x], d = bottom[2 * x + 1];
            out[x] = lanes(a, b, c, d) | lanes(a >> 8, b >> 8, c >> 8, d >> 8) << 8;
        }
    }
    return half;
}
} // namespace

qreal heldPictureScale(qreal screenPixelRatio)
{
    return std::clamp(screenPixelRatio, qreal(1), qreal(kPictureScale));
}

QImage readForScreen(QImageReader& reader, qreal screenScale, int storedScale)
{
    const qreal scale = std::min(heldPictureScale(screenScale), qreal(storedScale));
    const QSize stored = scale < storedScale ? reader.size() : QSize();
    const bool halving =
        scale * 2 == storedScale && stored.width() % 2 == 0 && stored.height() % 2 == 0;
    if (stored.isValid() && !halving)
        reader.setScaledSize((QSizeF(stored) * (scale / storedScale)).toSize());
    QImage picture = reader.read();
    if (picture.isNull())
        return picture;
    bool reduced = stored.isValid() && !halving; // the reader scaled it
    if (halving && picture.size() == stored) {
        picture = halved(picture);
        reduced = true;
    }
    picture.setDevicePixelRatio(reduced ? scale : storedScale);
    return picture;
}

} // namespace tallimo
