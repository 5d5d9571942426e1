#pragma once

#include "ClassFigures.h"
#include "ClassList.h"
#include "ModeStatistics.h"
#include "StoredResult.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tallimo::exchange {

// Which of a pupil's rounds of a mode make its grade.
enum class GradeChoice { Latest, Best, Average };
// "latest", "best" or "average"; nothing for another word.
std::optional<GradeChoice> gradeChoiceNamed(const QString& name);
double gradeOf(const marklo::ModeFigures& figures, GradeChoice choice);

// The days (local time) an export covers, both included; null days leave that end open. A lesson,
// when set, is the period instead.
struct GradePeriod {
    QDate from;
    QDate to;
    qint64 lessonId = 0;
    QString lessonName;
    QString shownTitle; // the period as the window's filters name it, when they chose it

    bool contains(const store::StoredResult& result) const;
    // "2026-09-01 – 2026-12-14", the lesson's name, or "every day".
    QString title() const;
    // A short text that tells periods apart in an id: "2026-09-01_2026-12-14" or "lesson-12".
    QString key() const;
};

// The classroom's results of the period, per pupil of its class list (then the names on no
// list), with the modes played; and the names a platform file must leave out, each with why.
struct ClassGrades {
    QString classroom;
    GradePeriod period;
    store::ClassList classList;
    std::vector<marklo::PupilRounds> pupils;
    std::vector<int> modes; // the practice modes with a readable score, in order

    // A pupil of the list with a school id, or nothing for an entry a platform cannot take.
    const store::ClassPupil* platformPupil(const marklo::PupilRounds& rounds) const;
    // "Ben (not on the class list)", "Ana (no school id)": the entries with rounds that a platform
    // file leaves out.
    QStringList leftOut() const;
};

ClassGrades classGrades(const std::vector<store::StoredResult>& results,
                        const store::ClassList& classList, const GradePeriod& period);

// The rounds of one practice mode with a readable score, oldest first.
std::vector<store::StoredResult> roundsOfMode(const std::vector<store::StoredResult>& rounds,
                                              int mode);

// One CSV record (RFC 4180) written as is: the platforms need their ids unchanged, so no field is
// altered against formulas; a field with a separator, quote or line break is quoted.
QString plainCsvLine(const QStringList& fields);

} // namespace tallimo::exchange
