#pragma once

#include <QRect>

class QAbstractButton;
class QLabel;
class QWidget;

namespace tallimo {

// Lets a text show whole in its control when a language's words run longer than the layout's
// English ones, as far as the window has room; a text that fits leaves its control exactly where
// the layout puts it. One that does not fit:
// - a label widens on its line where there is room beside it, else wraps and grows downwards
//   where there is room below; a label that the layout wraps always grows downwards;
// - a push button widens about its centre, moved back inside the room beside it;
// - a radio button widens to the right.
// The room ends at the window's edges and at the nearest control beside or below (one the layout
// place already overlaps, a picture behind the text, sets no bound). Where there is too little,
// the text is cut as the layout cuts it. Fitting starts again from the layout's place each time,
// so a shorter text gives the room back; a control moved by its window since keeps the new place
// as its own.
void fitText(QLabel* label);
void fitText(QAbstractButton* button);

// Where the layout puts a control, whatever fitting has made of it since.
QRect layoutPlace(const QWidget* control);

// Fits every label and button in `area`.
void fitTexts(QWidget* area);

} // namespace tallimo
