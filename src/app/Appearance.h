#pragma once

#include <QFont>

class QLabel;
class QWidget;

namespace tallimo {

// Fonts as the window layouts create them: "Geneva" at a layout size. The layout's sizes are
// 72-dpi points, one point to one layout pixel, so sizes are pixel sizes everywhere.
QFont layoutFont(int pixelSize);

// The platform font (mGlobals::sTheFont) on a control, keeping its size.
void applyPlatformFont(QWidget* control);

// The platform font on a control at base size (mGlobals::iTheFontSize) plus an offset.
void applyPlatformFont(QWidget* control, int offsetFromBase);

// Lets a word-wrapped text grow downwards when it wraps onto more lines than its box holds (a
// larger base size, a longer address), so that no line is cut off. It never shrinks.
void growToFitWrappedText(QLabel* label);

} // namespace tallimo
