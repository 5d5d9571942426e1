#include "app/FixedLayout.h"

#include "app/Appearance.h"
#include "app/Canvas.h"
#include "platform/ResourceNames.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace tallimo {

QLabel* placeText(const QString& name, const QString& text, QRect geometry, int size,
                  QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(layoutFont(size));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* placeButton(const QString& name, const QString& caption, QRect geometry, int size,
                         QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(layoutFont(size));
    return button;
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
