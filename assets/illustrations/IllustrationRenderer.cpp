/*
 * Renders a picture model onto an image of the illustration plane and encodes images as PNG. It
 * also reports which models draw language-dependent words, because each language keeps its own
 * store of those pictures.
 */
#include "illustrations/IllustrationRenderer.h"

#include "illustrations/Drawing.h"
#include "illustrations/Painters.h"

#include <QBuffer>
#include <QPainter>

namespace tallimo::illustrations {

QImage renderIllustration(const IllustrationModel& model, qreal pixelRatio)
{
    // QSize times qreal rounds each side, so a ratio of 2 gives 686×544 pixels. The device pixel
    // ratio lets painters keep drawing in 343×272 logical units.
    QImage image(kIllustrationSize * pixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(drawing::kPaper);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // std::visit picks the `painters::paint` overload that matches the active alternative.
    std::visit([&](const auto& picture) { painters::paint(painter, picture); }, model);
    // Ending the painter before returning finishes the drawing and releases the image.
    painter.end();
    return image;
}

QByteArray encodePng(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

bool drawsWords(const IllustrationModel& model)
{
    // Only these three kinds draw words; every other alternative draws shapes and numbers only.
    return std::holds_alternative<PiePicture>(model) ||
           std::holds_alternative<TiledPicture>(model) ||
           std::holds_alternative<BoxesPicture>(model);
}

} // namespace tallimo::illustrations
