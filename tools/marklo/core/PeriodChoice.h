#pragma once

#include "Lesson.h"
#include "StoreNames.h"

#include <QCoreApplication>
#include <QDate>
#include <QMetaType>
#include <QString>
#include <set>
#include <vector>

namespace tallimo::marklo {

// One entry of the lesson filter: every result, a heading above a part of the list, a day
// (local time) or a lesson.
struct PeriodChoice {
    Q_DECLARE_TR_FUNCTIONS(PeriodChoice)
public:
    enum class Kind { Everything, Heading, Day, Lesson };
    Kind kind = Kind::Everything;
    QDate day;
    qint64 lessonId = 0;
    QString text;

    bool operator==(const PeriodChoice&) const = default;

    // The whole list: "every lesson and day" first, then the lessons newest first, grouped by
    // classroom (this classroom's first, then the others by their latest lesson), then the
    // days, newest first, in a part of their own.
    static std::vector<PeriodChoice> listFor(const std::vector<Lesson>& lessons,
                                             const std::set<QDate>& days,
                                             const QString& ownClassroom);
};

} // namespace tallimo::marklo

Q_DECLARE_METATYPE(tallimo::marklo::PeriodChoice)
