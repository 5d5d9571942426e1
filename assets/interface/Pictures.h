#pragma once

class QPainter;

// Each function paints one interface picture on a white canvas, in the picture's logical size.
namespace tallimo {

void paintTitle(QPainter& painter);           // 281 × 83
void paintChooserBorder(QPainter& painter);   // 78 × 394
void paintChooserPieChart(QPainter& painter); // 86 × 69
void paintAlertSign(QPainter& painter);       // 68 × 68
void paintDivider(QPainter& painter);         // 585 × 15
void paintMakerName(QPainter& painter);       // 392 × 62
void paintMakerLogo(QPainter& painter);       // 137 × 133

} // namespace tallimo
