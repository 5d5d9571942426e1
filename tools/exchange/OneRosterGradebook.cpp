/*
 * Writes a OneRoster CSV gradebook folder: a manifest, one category, one line item per mode in
 * grades.modes, and one result per matched pupil and mode with rounds. writeOneRosterGradebook
 * builds each file's rows in memory first, then writeFile saves each through QSaveFile, so a file
 * appears whole or not at all. Line item ids are built from the class id, the period key and the
 * mode, and each result id adds the pupil's school id. The manifest is saved last, after the data
 * files it lists.
 */
#include "OneRosterGradebook.h"

#include "ExchangeText.h"
#include "protocol/PracticeModes.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace tallimo::exchange {

namespace {

// The single category's sourcedId; every line item points at it through categorySourcedId.
const QString kCategoryId = QStringLiteral("vumo-tallimo");

// Every file of a OneRoster 1.2 CSV set, as the manifest names it.
const char* const kFiles[] = {"academicSessions",
                              "categories",
                              "classes",
                              "classResources",
                              "courses",
                              "courseResources",
                              "demographics",
                              "enrollments",
                              "lineItemLearningObjectiveIds",
                              "lineItems",
                              "lineItemScoreScales",
                              "orgs",
                              "resources",
                              "resultLearningObjectiveIds",
                              "results",
                              "resultScoreScales",
                              "roles",
                              "scoreScales",
                              "userProfiles",
                              "userResources",
                              "users"};

// Joins the rows as CRLF-terminated CSV lines and saves them as name inside folder. On failure
// *error names the file and the QSaveFile error; error is written without a check, so it must
// point to a string.
bool writeFile(const QDir& folder, const QString& name, const QList<QStringList>& lines,
               QString* error)
{
    QByteArray bytes;
    for (const QStringList& line : lines)
        bytes += (plainCsvLine(line) + QStringLiteral("\r\n")).toUtf8();
    QSaveFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = ExchangeText::tr("Could not write %1: %2")
                     .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
        return false;
    }
    return true;
}

} // namespace

QStringList oneRosterLineItemColumns()
{
    return {QStringLiteral("sourcedId"),         QStringLiteral("status"),
            QStringLiteral("dateLastModified"),  QStringLiteral("title"),
            QStringLiteral("description"),       QStringLiteral("assignDate"),
            QStringLiteral("dueDate"),           QStringLiteral("classSourcedId"),
            QStringLiteral("categorySourcedId"), QStringLiteral("gradingPeriodSourcedId"),
            QStringLiteral("resultValueMin"),    QStringLiteral("resultValueMax")};
}

QStringList oneRosterResultColumns()
{
    return {QStringLiteral("sourcedId"),
            QStringLiteral("status"),
            QStringLiteral("dateLastModified"),
            QStringLiteral("lineItemSourcedId"),
            QStringLiteral("studentSourcedId"),
            QStringLiteral("scoreStatus"),
            QStringLiteral("score"),
            QStringLiteral("scoreDate"),
            QStringLiteral("comment")};
}

bool writeOneRosterGradebook(const QString& folder, const ClassGrades& grades, GradeChoice choice,
                             const QString& classId, QString* error)
{
    const QDir dir(folder);
    // mkpath also returns true when the folder already exists, so exporting into an existing
    // folder goes ahead.
    if (!QDir().mkpath(folder)) {
        *error =
            ExchangeText::tr("Could not make the folder %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QList<QStringList> manifest = {{QStringLiteral("propertyName"), QStringLiteral("value")},
                                   {QStringLiteral("manifest.version"), QStringLiteral("1.0")},
                                   {QStringLiteral("oneroster.version"), QStringLiteral("1.2")}};
    // Every file of kFiles gets a manifest row; only the three written here are marked bulk, and
    // all others are absent.
    for (const char* file : kFiles) {
        const QString name = QLatin1String(file);
        const bool written = name == QLatin1String("categories") ||
                             name == QLatin1String("lineItems") || name == QLatin1String("results");
        manifest << QStringList{QStringLiteral("file.") + name,
                                written ? QStringLiteral("bulk") : QStringLiteral("absent")};
    }
    manifest << QStringList{QStringLiteral("source.systemName"), QStringLiteral("Marklo")}
             << QStringList{QStringLiteral("source.systemCode"), QStringLiteral("vumo-tallimo")};

    // Status and dateLastModified stay empty here, as they do in the line items and results below.
    const QList<QStringList> categories = {{QStringLiteral("sourcedId"), QStringLiteral("status"),
                                            QStringLiteral("dateLastModified"),
                                            QStringLiteral("title")},
                                           {kCategoryId, {}, {}, QStringLiteral("Vumo Tallimo")}};

    // The first and last day of the rounds exported, where the period leaves them open.
    QDate first = grades.period.from;
    QDate last = grades.period.to;
    // Only an open end of the period is filled in, from the local dates of the rounds. With from
    // set and to null, first stays the period start and last becomes the latest round day. With no
    // rounds at all, an open end stays a null date, whose ISO text is empty.
    for (const marklo::PupilRounds& pupil : grades.pupils) {
        for (const store::StoredResult& round : pupil.rounds) {
            const QDate day = round.receivedUtc.toLocalTime().date();
            if (grades.period.from.isNull() && (first.isNull() || day < first))
                first = day;
            if (grades.period.to.isNull() && (last.isNull() || day > last))
                last = day;
        }
    }
    // Made of letters, digits and "-._" only, whatever the class id holds.
    QString idStem = QStringLiteral("marklo-%1-%2").arg(classId, grades.period.key());
    // Runs of any other character become one dash: a class id "7B / maths" yields "-7B-maths-"
    // inside the stem, as " / " collapses to a single "-".
    idStem.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("-"));
    QList<QStringList> lineItems = {oneRosterLineItemColumns()};
    QList<QStringList> results = {oneRosterResultColumns()};
    for (const int mode : grades.modes) {
        // The mode number ends the id, so the same class, period and mode give the same line item
        // id on every export.
        const QString lineItemId = QStringLiteral("%1-mode-%2").arg(idStem).arg(mode);
        lineItems << QStringList{
            lineItemId,
            {},
            {},
            QStringLiteral("%1 (%2)").arg(modeName(mode), grades.period.title()),
            QStringLiteral("Vumo Tallimo"),
            first.toString(Qt::ISODate),
            last.toString(Qt::ISODate),
            classId,
            kCategoryId,
            {},
            QStringLiteral("0"),
            QStringLiteral("100")};
        for (const marklo::PupilRounds& rounds : grades.pupils) {
            const store::ClassPupil* pupil = grades.platformPupil(rounds);
            const std::vector<store::StoredResult> played = roundsOfMode(rounds.rounds, mode);
            // A pupil without a platform match, or without a round of this mode, gets no result
            // row rather than a zero.
            if (!pupil || played.empty())
                continue;
            // The figures come from this mode's rounds alone; std::map::at throws if
            // figuresPerMode returns no entry for mode.
            const marklo::ModeFigures figures = marklo::figuresPerMode(played).at(mode);
            results << QStringList{
                QStringLiteral("%1-%2").arg(lineItemId, pupil->schoolId),
                {},
                {},
                lineItemId,
                pupil->schoolId,
                QStringLiteral("fully graded"),
                QString::number(gradeOf(figures, choice), 'f', 1),
                played.back().receivedUtc.toLocalTime().date().toString(Qt::ISODate),
                {}};
        }
    }
    // The && chain stops at the first failure, leaving *error from that write and the later files
    // unwritten.
    return writeFile(dir, QStringLiteral("categories.csv"), categories, error) &&
           writeFile(dir, QStringLiteral("lineItems.csv"), lineItems, error) &&
           writeFile(dir, QStringLiteral("results.csv"), results, error) &&
           writeFile(dir, QStringLiteral("manifest.csv"), manifest, error);
}

} // namespace tallimo::exchange
