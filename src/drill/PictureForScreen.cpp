#include "drill/PictureForScreen.h"

#include <QImageReader>
#include <algorithm>

namespace tallimo {

qreal heldPictureScale(qreal screenPixelRatio)
{
    return std::clamp(screenPixelRatio, qreal(1), qreal(kPictureScale));
}

QImage readForScreen(QImageReader& reader, qreal screenScale, int storedScale)
{
    const qreal scale = std::min(heldPictureScale(screenScale), qreal(storedScale));
    if (scale < storedScale) {
        if (const QSize stored = reader.size(); stored.isValid())
            reader.setScaledSize((QSizeF(stored) * (scale / storedScale)).toSize());
    }
    QImage picture = reader.read();
    if (!picture.isNull())
        picture.setDevicePixelRatio(reader.scaledSize().isValid() ? scale : storedScale);
    return picture;
}

} // namespace tallimo
