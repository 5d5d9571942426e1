#pragma once

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QStringList>

namespace tallimo::marklo::test {

// Every text a chart's scene shows: titles, axis labels and legend entries, as laid out.
inline QStringList visibleTexts(const QGraphicsScene* scene)
{
    QStringList texts;
    for (QGraphicsItem* item : scene->items()) {
        if (!item->isVisible())
            continue;
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            texts << text->toPlainText();
        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            texts << simple->text();
    }
    return texts;
}

// Whether a text was cut short to fit.
inline bool isCut(const QString& text)
{
    return text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026));
}

} // namespace tallimo::marklo::test
