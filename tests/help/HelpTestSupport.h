#pragma once

#include "AppTest.h"

#include <QFile>
#include <QStringDecoder>
#include <QWidget>
#include <QtTest>

namespace tallimo::test {

// A help page as it stands in a bundle's Resources folder, read as UTF-8 text.
inline QString pageFile(const QString& resourcesDir, const QString& fileName)
{
    QFile file(resourcesDir + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    return utf8(file.readAll());
}

// Clicks a link as the pupil does, through the window that holds it.
inline void clickLink(QWidget* link)
{
    QWindow* window = link->window()->windowHandle();
    const QPoint centre = link->mapTo(link->window(), link->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
}

} // namespace tallimo::test
