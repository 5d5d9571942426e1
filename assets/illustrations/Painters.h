#pragma once

#include "illustrations/IllustrationModel.h"

class QPainter;

// One painter per kind of illustration, each drawing on the 343 × 272 plane.
namespace tallimo::illustrations::painters {

inline constexpr qreal kWidth = 343.0;
inline constexpr qreal kHeight = 272.0;

void paint(QPainter& painter, const PiePicture& picture);
void paint(QPainter& painter, const FractionPicture& picture);
void paint(QPainter& painter, const OperationPicture& picture);
void paint(QPainter& painter, const TiledPicture& picture);
void paint(QPainter& painter, const BoxesPicture& picture);
void paint(QPainter& painter, const CutCirclePicture& picture);
void paint(QPainter& painter, const CutSpherePicture& picture);
void paint(QPainter& painter, const BatteryPicture& picture);

} // namespace tallimo::illustrations::painters
