/*
 * Picks the results of one classroom and period and groups them per pupil and per practice mode
 * for the grade files. classGrades filters by classroom and by GradePeriod::contains, then builds
 * the pupils and modes through marklo; ClassGrades then tells which pupils a platform can take.
 * gradeChoiceNamed and gradeOf turn a word into the figure used as a grade, and plainCsvLine
 * writes one CSV record.
 */
#include "ClassGrades.h"

#include "ExchangeText.h"

#include <QRegularExpression>

namespace tallimo::exchange {

using marklo::PupilRounds;
using store::ClassPupil;
using store::StoredResult;

std::optional<GradeChoice> gradeChoiceNamed(const QString& name)
{
    // Only the exact lowercase words match: "Best" gives nothing.
    if (name == QLatin1String("latest"))
        return GradeChoice::Latest;
    if (name == QLatin1String("best"))
        return GradeChoice::Best;
    if (name == QLatin1String("average"))
        return GradeChoice::Average;
    return std::nullopt;
}

double gradeOf(const marklo::ModeFigures& figures, GradeChoice choice)
{
    switch (choice) {
    case GradeChoice::Latest:
        return figures.lastPercent;
    case GradeChoice::Best:
        return figures.bestPercent;
    case GradeChoice::Average:
        break;
    }
    // Average breaks out of the switch to this fallback, so any value that is not Latest or Best
    // also gives the average.
    return figures.averagePercent;
}

bool GradePeriod::contains(const StoredResult& result) const
{
    // A lesson overrides the days: once lessonId is set, from and to are ignored.
    if (lessonId != 0)
        return result.lessonId == lessonId;
    // Days compare on the local calendar day of receipt, so a late evening result counts for that
    // local day even when UTC already shows the next one.
    const QDate day = result.receivedUtc.toLocalTime().date();
    return (from.isNull() || day >= from) && (to.isNull() || day <= to);
}

QString GradePeriod::title() const
{
    // shownTitle only changes the title. key() ignores it, so two periods with the same days share
    // a key.
    if (!shownTitle.isEmpty())
        return shownTitle;
    if (lessonId != 0)
        return lessonName;
    if (from.isNull() && to.isNull())
        return ExchangeText::tr("every day");
    return QStringLiteral("%1 – %2").arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate));
}

QString GradePeriod::key() const
{
    if (lessonId != 0)
        return QStringLiteral("lesson-%1").arg(lessonId);
    if (from.isNull() && to.isNull())
        return QStringLiteral("all");
    return QStringLiteral("%1_%2").arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate));
}

const ClassPupil* ClassGrades::platformPupil(const PupilRounds& rounds) const
{
    const ClassPupil* pupil = classList.pupil(rounds.pupilId);
    // A pupil on the list without a school id counts like one off the list.
    return pupil && !pupil->schoolId.isEmpty() ? pupil : nullptr;
}

QStringList ClassGrades::leftOut() const
{
    QStringList names;
    for (const PupilRounds& rounds : pupils) {
        // Entries without rounds are not reported. pupilId 0 marks a name that matches no list
        // entry.
        if (rounds.rounds.empty() || platformPupil(rounds))
            continue;
        names << (rounds.pupilId == 0 ? ExchangeText::tr("%1 (not on the class list)")
                                      : ExchangeText::tr("%1 (no school id)"))
                     .arg(rounds.name);
    }
    return names;
}

ClassGrades classGrades(const std::vector<StoredResult>& results, const store::ClassList& classList,
                        const GradePeriod& period)
{
    ClassGrades grades{classList.classroom(), period, classList, {}, {}};
    std::vector<StoredResult> chosen;
    for (const StoredResult& result : results) {
        if (result.classroom == classList.classroom() && period.contains(result))
            chosen.push_back(result);
    }
    grades.pupils = marklo::roundsPerPupil(chosen, classList);
    // Mode 0 and modes without counted rounds are skipped; the rest keep the order in which
    // figuresPerMode yields them.
    for (const auto& [mode, figures] : marklo::figuresPerMode(chosen)) {
        if (mode != 0 && figures.rounds > 0)
            grades.modes.push_back(mode);
    }
    return grades;
}

std::vector<StoredResult> roundsOfMode(const std::vector<StoredResult>& rounds, int mode)
{
    std::vector<StoredResult> found;
    for (const StoredResult& round : rounds) {
        // Keeps the input order and drops rounds without a readable score.
        if (round.mode == mode && round.hasScore())
            found.push_back(round);
    }
    return found;
}

QString plainCsvLine(const QStringList& fields)
{
    static const QRegularExpression needsQuotes(QStringLiteral("[,\"\r\n]"));
    QStringList quoted;
    // field is a copy, so replace() leaves the caller's list alone. For example, a"b becomes
    // "a""b", x,y becomes "x,y", and =1 stays as it is.
    for (QString field : fields) {
        if (field.contains(needsQuotes))
            field = QLatin1Char('"') + field.replace(QLatin1Char('"'), QLatin1String("\"\"")) +
                    QLatin1Char('"');
        quoted << field;
    }
    return quoted.join(QLatin1Char(','));
}

} // namespace tallimo::exchange
