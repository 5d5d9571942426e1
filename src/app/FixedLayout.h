#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QWidget;

namespace tallimo {

class Canvas;

// The controls of the fixed-layout windows, each at its place in layout pixels, named and set in
// the layout's text size.

// Text from the top left of its box.
QLabel* placeText(const QString& name, const QString& text, QRect geometry, int size,
                  QWidget* parent);
// The same in a colour of its own, "#rrggbb".
QLabel* placeText(const QString& name, const QString& text, QRect geometry, int size,
                  const char* colour, QWidget* parent);

QPushButton* placeButton(const QString& name, const QString& caption, QRect geometry, int size,
                         QWidget* parent);

QRadioButton* placeRadioButton(const QString& name, const QString& caption, QRect geometry,
                               int size, QWidget* parent);

QLineEdit* placeLineEdit(const QString& name, QRect geometry, int size, QWidget* parent);

QTextEdit* placeTextEdit(const QString& name, QRect geometry, int size, QWidget* parent);

// A bundle picture.
Canvas* placePicture(const QString& name, QRect geometry, const QString& fileName, QWidget* parent);

// Where the program's decoration stands in a window: the title picture (Canvas1), the border
// down the left edge (Canvas2), which stays beneath everything, and the pie chart (Canvas3).
struct DecorationPlaces {
    QRect title;
    QRect border;
    QRect pieChart;
};
void placeDecoration(const DecorationPlaces& places, QWidget* parent);

} // namespace tallimo
