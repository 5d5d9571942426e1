#pragma once

#include "protocol/PracticeModes.h"

#include <QTest>

namespace tallimo::test {

// Rows for tests that run with the platform's base text size 12 and with a larger one.
inline void addBaseSizeRows()
{
    QTest::addColumn<int>("base");
    QTest::newRow("base 12") << 12;
    QTest::newRow("base 14") << 14;
}

// Rows for tests that run in every practice mode: the column "mode", 1..5.
inline void addModeRows()
{
    QTest::addColumn<int>("mode");
    for (PracticeMode mode : kPracticeModes)
        QTest::addRow("mode %d", int(mode)) << int(mode);
}

} // namespace tallimo::test
