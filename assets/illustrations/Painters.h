#pragma once

#include "illustrations/IllustrationModel.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

class QPainter;

// One painter per kind of illustration, each drawing on the 343 × 272 plane, and the layout
// each one follows, so that a test can look at the drawn picture where the model's parts are.
namespace tallimo::illustrations::painters {

inline constexpr qreal kWidth = 343.0;
inline constexpr qreal kHeight = 272.0;

struct Circle {
    QPointF centre;
    qreal radius;
};

void paint(QPainter& painter, const PiePicture& picture);
std::vector<Circle> pieCircles(const PiePicture& picture);

void paint(QPainter& painter, const FractionPicture& picture);
QRectF fractionBar();

void paint(QPainter& painter, const OperationPicture& picture);
std::array<Circle, 2> operandCircles();
// How many pieces an operand's pie is cut into.
int operandSlices(const OperationPicture& picture, Fraction operand);

void paint(QPainter& painter, const TiledPicture& picture);
std::vector<QPainterPath> tileShapes(const TiledPicture& picture);

void paint(QPainter& painter, const BoxesPicture& picture);
// The name under each box ("yellow box", then "blue box") in the language of the catalogue
// installed while drawing, and the width it may take: its box and half the gap on either side,
// clear of the picture's edges.
struct BoxLabel {
    QString name;
    QPointF centre;
    qreal room;
};
std::array<BoxLabel, 2> boxLabels(const BoxesPicture& picture);

void paint(QPainter& painter, const CutCirclePicture& picture);
void paint(QPainter& painter, const CutSpherePicture& picture);
// The circle, or the ball's outline; the cut-out part starts at twelve o'clock and runs clockwise.
Circle cutShapeCircle();

void paint(QPainter& painter, const BatteryPicture& picture);
std::vector<QRectF> batteryCells(const BatteryPicture& picture);

} // namespace tallimo::illustrations::painters
