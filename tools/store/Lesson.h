#pragma once

#include <QDateTime>
#include <QString>

namespace tallimo::store {

// A lesson the teacher starts and names; the results received while it runs belong to it.
struct Lesson {
    qint64 id = 0;
    QString name;
    QString classroom;
    QDateTime startedUtc;
    QDateTime endedUtc; // null while the lesson runs
};

} // namespace tallimo::store
