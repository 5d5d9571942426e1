#pragma once

#include "StoreNames.h"

namespace tallimo::marklo::test {

// A stored round out of 10 as a test sets it up, without a database.
inline StoredResult sampleRound(qint64 id, const QString& name, int mode, int score,
                                const QString& classroom, const QDateTime& received,
                                qint64 lessonId = 0)
{
    StoredResult r;
    r.id = id;
    r.pupilName = name;
    r.mode = mode;
    r.score = score;
    r.total = 10;
    r.classroom = classroom;
    r.receivedUtc = received.toUTC();
    r.lessonId = lessonId;
    r.timeText = QStringLiteral("9:41 AM 3/14/26");
    r.sender = QStringLiteral("10.0.0.1");
    return r;
}

} // namespace tallimo::marklo::test
