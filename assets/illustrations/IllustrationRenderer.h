#pragma once

#include "illustrations/IllustrationModel.h"
#include "platform/PictureScale.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace tallimo::illustrations {

// Every illustration is laid out on this plane; the drill window shows it at this size.
inline constexpr QSize kIllustrationSize{343, 272};
// Stored at the bundle's picture scale, for high-density screens.
inline constexpr qreal kStoredPixelRatio = kPictureScale;

// Draws the model, anti-aliased, on white. Needs a QGuiApplication for the type.
QImage renderIllustration(const IllustrationModel& model, qreal pixelRatio = kStoredPixelRatio);

QByteArray encodePng(const QImage& image);

// Whether the drawing holds words that change with the language: the names of a colour key or
// of the boxes. Each language has its own store of these pictures.
bool drawsWords(const IllustrationModel& model);

} // namespace tallimo::illustrations
