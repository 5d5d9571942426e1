#pragma once

#include "illustrations/IllustrationModel.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace tallimo::illustrations {

// Every illustration is laid out on this plane; the drill window shows it at this size.
inline constexpr QSize kIllustrationSize{343, 272};
// Stored at twice the size, for high-density screens.
inline constexpr qreal kStoredPixelRatio = 2.0;

// Draws the model, anti-aliased, on white. Needs a QGuiApplication for the type.
QImage renderIllustration(const IllustrationModel& model, qreal pixelRatio = kStoredPixelRatio);

QByteArray encodePng(const QImage& image);

} // namespace tallimo::illustrations
