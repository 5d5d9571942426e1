#include "app/FixedLayout.h"

#include "app/Appearance.h"
#include "app/Canvas.h"
#include "platform/ResourceNames.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace tallimo {
namespace {
// Names a new control, puts it in its place and sets it in the layout's text size.
template <class Control>
Control* placed(Control* control, const QString& name, QRect geometry, int size)
{
    control->setObjectName(name);
    control->setGeometry(geometry);
    control->setFont(layoutFont(size));
    return control;
}
} // namespace

QLabel* placeText(const QString& name, const QString& text, QRect geometry, int size,
                  QWidget* parent)
{
    auto* label = placed(new QLabel(text, parent), name, geometry, size);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* placeText(const QString& name, const QString& text, QRect geometry, int size,
                  const char* colour, QWidget* parent)
{
    QLabel* label = placeText(name, text, geometry, size, parent);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return label;
}

QPushButton* placeButton(const QString& name, const QString& caption, QRect geometry, int size,
                         QWidget* parent)
{
    return placed(new QPushButton(caption, parent), name, geometry, size);
}

QRadioButton* placeRadioButton(const QString& name, const QString& caption, QRect geometry,
                               int size, QWidget* parent)
{
    return placed(new QRadioButton(caption, parent), name, geometry, size);
}

QLineEdit* placeLineEdit(const QString& name, QRect geometry, int size, QWidget* parent)
{
    return placed(new QLineEdit(parent), name, geometry, size);
}

QTextEdit* placeTextEdit(const QString& name, QRect geometry, int size, QWidget* parent)
{
    return placed(new QTextEdit(parent), name, geometry, size);
}

Canvas* placePicture(const QString& name, QRect geometry, const QString& fileName, QWidget* parent)
{
    auto* canvas = new Canvas(name, geometry, parent);
    canvas->setBackdrop(bundlePicture(fileName));
    return canvas;
}

void placeDecoration(const DecorationPlaces& places, QWidget* parent)
{
    placePicture(QStringLiteral("Canvas1"), places.title,
                 QString::fromLatin1(ResourceNames::kTitlePicture), parent)
        ->setAccessibleName(QCoreApplication::translate("Decoration", "Vumo Tallimo"));
    Canvas* border = placePicture(QStringLiteral("Canvas2"), places.border,
                                  QString::fromLatin1(ResourceNames::kBorderPicture), parent);
    border->setAccessibleName(QCoreApplication::translate("Decoration", "Border"));
    border->lower();
    placePicture(QStringLiteral("Canvas3"), places.pieChart,
                 QString::fromLatin1(ResourceNames::kPieChartPicture), parent)
        ->setAccessibleName(QCoreApplication::translate("Decoration", "Pie chart"));
}

} // namespace tallimo
