/*
 * Carries out one exchange command on the results database: it imports a school roster as a class
 * list, exports results or grades, or exports or erases one pupil's records. runExchangeCommand
 * opens the store and hands over to runExchangeCommandOn. That function checks what the command
 * itself decides, the classroom and the output path, before the database is read, then calls the
 * action's function. Each function yields an ExchangeOutcome of an exit code and a message, and
 * refused gives code 1. Files are written whole, through QSaveFile or the workbook's partial file.
 */
#include "ExchangeCommand.h"

#include "ClassListStore.h"
#include "ClassWorkbook.h"
#include "CsvExport.h"
#include "ExchangeText.h"
#include "JournalErasure.h"
#include "MoodleGrades.h"
#include "OneRosterGradebook.h"
#include "PupilRecords.h"
#include "ResultStore.h"
#include "SchoolRoster.h"
#include "SchoolRosterStore.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <variant>

namespace tallimo::exchange {

namespace {

using store::ResultStore;

// Every refusal uses exit code 1, and every success in this file uses 0.
ExchangeOutcome refused(const QString& message)
{
    return {1, message};
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Why the output path cannot be written to, or nothing. A folder for OneRoster, a file otherwise.
std::optional<QString> outputProblem(const QString& output, bool folder)
{
    // folder is true for OneRoster, which writes a folder: an existing path that is not a folder
    // is refused, while a folder that is not there yet passes. A file output is refused only when
    // the path is a folder. Either way the parent folder must exist, and an empty output is
    // refused before the rest.
    const QFileInfo info(output);
    if (output.isEmpty())
        return ExchangeText::tr("Name the file to write with --output");
    if (folder ? (info.exists() && !info.isDir()) : info.isDir())
        return folder ? ExchangeText::tr("%1 is a file, not a folder").arg(shown(output))
                      : ExchangeText::tr("%1 is a folder, not a file").arg(shown(output));
    if (!info.absoluteDir().exists())
        return ExchangeText::tr("There is no folder %1").arg(shown(info.absolutePath()));
    return std::nullopt;
}

bool writeWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    // QSaveFile writes to a temporary file and commit() replaces the target, so a failed or short
    // write leaves any old file untouched.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *error = ExchangeText::tr("Could not write %1: %2").arg(shown(path), file.errorString());
    return false;
}

bool isMissingSqliteFile(const store::DatabaseTarget& target)
{
    // Only a SQLite target has a file to check; any other kind counts as present.
    return target.kind == store::DatabaseTarget::Kind::SQLite &&
           !QFileInfo::exists(target.sqlitePath);
}

ExchangeOutcome importClassList(const ExchangeCommand& command, ResultStore& store,
                                const SchoolRoster& roster)
{
    QString error;
    // The roster's class id goes in with the pupils; the counts say how many pupils were added and
    // how many updated.
    const std::optional<store::RosterImportCounts> counts =
        store::importRoster(store, command.classroom, roster.pupils, roster.classId, &error);
    if (!counts)
        return refused(error);
    return {0, ExchangeText::tr("Class list of %1: %2 pupils added, %3 updated")
                   .arg(command.classroom)
                   .arg(counts->added)
                   .arg(counts->updated)};
}

ExchangeOutcome exportResults(const ExchangeCommand& command, ResultStore& store)
{
    QString error;
    // results() returns a plain vector, so a failed read shows only in lastError.
    std::vector<store::StoredResult> results = store.results();
    if (!store.lastError().isEmpty())
        return refused(store.lastError());
    if (command.format == ExchangeCommand::Format::Csv) {
        // CSV keeps the period's results of the named classroom, or of every classroom when none
        // is named. The other formats filter inside classGrades and need the classroom's class
        // list.
        std::erase_if(results, [&](const store::StoredResult& result) {
            return (!command.classroom.isEmpty() && result.classroom != command.classroom) ||
                   !command.period.contains(result);
        });
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        marklo::writeResultsCsv(buffer, results);
        if (!writeWhole(command.output, buffer.data(), &error))
            return refused(error);
        return {0, ExchangeText::tr("Wrote %1 results to %2")
                       .arg(results.size())
                       .arg(shown(command.output))};
    }
    store::ClassListStore lists(store);
    const std::optional<store::ClassList> list = lists.classList(command.classroom);
    if (!list)
        return refused(lists.lastError());
    // schoolClassId may be empty; writeGradesFile then uses the classroom's name for OneRoster.
    return writeGradesFile(command, classGrades(results, *list, command.period),
                           store::schoolClassId(store, command.classroom));
}

// The pupil's records, or the refusal when the database holds none.
std::variant<store::PupilRecords, ExchangeOutcome> recordsOf(const ExchangeCommand& command,
                                                             ResultStore& store)
{
    QString error;
    std::optional<store::PupilRecords> records =
        store::findPupilRecords(store, command.pupil, command.classroom, &error);
    if (!records)
        return refused(error);
    // Found but empty records are refused rather than written as an empty file or erased.
    if (records->isEmpty())
        return refused(ExchangeText::tr("No pupil named %1 is in the database").arg(command.pupil));
    return std::move(*records);
}

bool namesPupil(const store::PupilRecords& records, const QString& classroom,
                const store::StoredResult& result)
{
    // An empty classroom matches results of every classroom.
    if (!classroom.isEmpty() && result.classroom != classroom)
        return false;
    // Names compare after normalisedName against each spelling the records hold, so a result under
    // any known spelling of the pupil matches.
    const QString key = store::normalisedName(result.pupilName);
    return std::any_of(
        records.spellings.begin(), records.spellings.end(),
        [&](const QString& spelling) { return store::normalisedName(spelling) == key; });
}

ExchangeOutcome exportPupil(const ExchangeCommand& command, ResultStore& store)
{
    auto found = recordsOf(command, store);
    if (auto* outcome = std::get_if<ExchangeOutcome>(&found))
        return *outcome;
    const auto& records = std::get<store::PupilRecords>(found);
    QString error;
    if (!writeWhole(command.output,
                    store::pupilRecordsJson(records, QDateTime::currentDateTimeUtc()), &error))
        return refused(error);
    return {0, ExchangeText::tr("Wrote %1 to %2")
                   .arg(store::PupilRecordsText::describe(records), shown(command.output))};
}

ExchangeOutcome erasePupil(const ExchangeCommand& command, ResultStore& store)
{
    auto found = recordsOf(command, store);
    if (auto* outcome = std::get_if<ExchangeOutcome>(&found))
        return *outcome;
    const auto& records = std::get<store::PupilRecords>(found);
    const QString what = store::PupilRecordsText::describe(records);
    // Without --yes nothing is touched; the refusal tells what would be erased.
    if (!command.confirmed)
        return refused(ExchangeText::tr("Erasing %1 removes %2. Nothing was erased: add --yes "
                                        "to erase it.")
                           .arg(command.pupil, what));
    QString error;
    const auto named = [&](const store::StoredResult& result) {
        return namesPupil(records, command.classroom, result);
    };
    // The journal at journalPath is searched for waiting results that name the pupil before the
    // database is touched; if that fails, nothing is erased from the database.
    const std::optional<int> waiting =
        store::waitingResultsNaming(command.journalPath, named, true, &error);
    if (!waiting)
        return refused(error);
    if (!store::erasePupilRecords(store, records, QDateTime::currentDateTimeUtc(), &error))
        return refused(error);
    return {0, ExchangeText::tr("Erased %1: %2").arg(command.pupil, what)};
}

} // namespace

ExchangeOutcome writeGradesFile(const ExchangeCommand& command, const ClassGrades& grades,
                                const QString& classId)
{
    QString error;
    bool written = false;
    // Each format writes by its own route: the workbook through its partial file, Moodle through a
    // buffer saved whole, and OneRoster into a folder.
    switch (command.format) {
    case ExchangeCommand::Format::Xlsx:
        written = writeClassWorkbook(command.output, grades, command.rule, &error);
        break;
    case ExchangeCommand::Format::Moodle: {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        writeMoodleGrades(buffer, grades, command.choice);
        written = writeWhole(command.output, buffer.data(), &error);
        break;
    }
    case ExchangeCommand::Format::OneRoster:
        written = writeOneRosterGradebook(command.output, grades, command.choice,
                                          classId.isEmpty() ? grades.classroom : classId, &error);
        break;
    // exportResults writes CSV itself and does not call this for it; a Csv command here leaves
    // written false.
    case ExchangeCommand::Format::Csv:
        break;
    }
    if (!written)
        return refused(error);
    QString message = ExchangeText::tr("Wrote the grades of %1 for %2 to %3")
                          .arg(grades.classroom, grades.period.title(), shown(command.output));
    // Without a roster class id, the message adds a note to import the roster before the marks.
    if (command.format == ExchangeCommand::Format::OneRoster && classId.isEmpty())
        message += QLatin1Char('\n') +
                   ExchangeText::tr("No OneRoster roster named this class's id; the classroom's "
                                    "name stands for it, so import the roster before the marks");
    const QStringList leftOut = grades.leftOut();
    // The workbook lists every pupil, so only the platform formats report who was left out.
    if (!leftOut.isEmpty() && command.format != ExchangeCommand::Format::Xlsx)
        message += QLatin1Char('\n') +
                   ExchangeText::tr("Left out, as the school's systems would not know them: %1")
                       .arg(leftOut.join(QStringLiteral(", ")));
    return {0, message};
}

QString safeFileName(const QString& name)
{
    QString safe;
    for (const QChar c : name.simplified()) {
        const bool forbidden = c.category() == QChar::Other_Control ||
                               c.category() == QChar::Other_Format ||
                               QStringLiteral("/\\:*?\"<>|").contains(c);
        safe += forbidden ? QLatin1Char('_') : c;
    }
    // Never "..", a hidden file or a name a shell reads as an option.
    while (safe.startsWith(QLatin1Char('.')) || safe.startsWith(QLatin1Char('-')))
        safe[0] = QLatin1Char('_');
    // An empty name gives "_", and longer names are cut to 100 characters.
    return safe.isEmpty() ? QStringLiteral("_") : safe.left(100);
}

std::optional<ExchangeCommand::Format> exportFormatNamed(const QString& name)
{
    // Only the exact lowercase words match.
    if (name == QLatin1String("csv"))
        return ExchangeCommand::Format::Csv;
    if (name == QLatin1String("xlsx"))
        return ExchangeCommand::Format::Xlsx;
    if (name == QLatin1String("moodle"))
        return ExchangeCommand::Format::Moodle;
    if (name == QLatin1String("oneroster"))
        return ExchangeCommand::Format::OneRoster;
    return std::nullopt;
}

ExchangeOutcome runExchangeCommandOn(const ExchangeCommand& command, ResultStore& store)
{
    // What the input decides, before the database is touched.
    std::optional<SchoolRoster> roster;
    // An import needs a classroom and a readable roster before the store is used.
    switch (command.action) {
    case ExchangeCommand::Action::ImportClassList: {
        if (command.classroom.isEmpty())
            return refused(ExchangeText::tr("Name the classroom with --classroom"));
        QString error;
        roster = readSchoolRoster(command.file, command.classroom, &error);
        if (!roster)
            return refused(error);
        return importClassList(command, store, *roster);
    }
    case ExchangeCommand::Action::Export:
        // CSV may cover every classroom, while the grade formats work per classroom.
        if (command.format != ExchangeCommand::Format::Csv && command.classroom.isEmpty())
            return refused(ExchangeText::tr("Name the classroom with --classroom"));
        if (const auto problem =
                outputProblem(command.output, command.format == ExchangeCommand::Format::OneRoster))
            return refused(*problem);
        return exportResults(command, store);
    case ExchangeCommand::Action::ExportPupil:
        if (const auto problem = outputProblem(command.output, false))
            return refused(*problem);
        return exportPupil(command, store);
    // Erasing writes no file, so it has no output check and goes to erasePupil after the switch.
    case ExchangeCommand::Action::ErasePupil:
        break;
    }
    return erasePupil(command, store);
}

ExchangeOutcome runExchangeCommand(const ExchangeCommand& command,
                                   const store::DatabaseTarget& target)
{
    // Only an import goes ahead when the SQLite file does not exist.
    if (command.action != ExchangeCommand::Action::ImportClassList && isMissingSqliteFile(target))
        return refused(ExchangeText::tr("There is no database %1").arg(target.describe()));
    ResultStore store;
    if (!store.open(target))
        return refused(store.lastError());
    return runExchangeCommandOn(command, store);
}

} // namespace tallimo::exchange
