#pragma once

#include "ClassFigures.h"
#include "ClassGrades.h"
#include "DatabaseTarget.h"
#include "ResultStore.h"

#include <QDate>
#include <QString>

namespace tallimo::exchange {

// One of Marklo's commands for the school's systems, run without a window.
struct ExchangeCommand {
    enum class Action { ImportClassList, Export, ExportPupil, ErasePupil };
    enum class Format { Csv, Xlsx, Moodle, OneRoster };
    Action action = Action::Export;
    Format format = Format::Csv;
    QString classroom;
    QString file;   // the class list to import
    QString output; // the file (or, for OneRoster, the folder) to write
    QString pupil;
    GradePeriod period;
    GradeChoice choice = GradeChoice::Average;
    marklo::StrugglingRule rule; // for the workbook's summary
    bool confirmed = false;      // --yes: the erasure is meant
    QString journalPath;         // where this user's Marklo keeps its waiting results
};

// "csv", "xlsx", "moodle" or "oneroster"; nothing for another word.
std::optional<ExchangeCommand::Format> exportFormatNamed(const QString& name);

struct ExchangeOutcome {
    int exitCode = 0; // 0 done; 1 refused (the input or the database), nothing changed
    QString message;
};

// Writes the grades in the command's format (xlsx, moodle or oneroster) to its output, for the
// class in classId on the school's systems (OneRoster; empty when no roster named it, and then the
// classroom's name stands for it and the message says so); the message names who was left out.
ExchangeOutcome writeGradesFile(const ExchangeCommand& command, const ClassGrades& grades,
                                const QString& classId);

// A file name made of a name from outside (a classroom, a pupil): what no file system allows, and
// anything that would lead out of the folder, becomes "_". Never empty.
QString safeFileName(const QString& name);

// Runs the command on this open database (on its connection's thread). Everything the input
// decides is checked before the database is touched or a file written, so a refusal changes
// nothing.
ExchangeOutcome runExchangeCommandOn(const ExchangeCommand& command, store::ResultStore& store);

// Opens the database and runs the command on it. An export from an SQLite file that is not there
// is refused rather than made.
ExchangeOutcome runExchangeCommand(const ExchangeCommand& command,
                                   const store::DatabaseTarget& target);

} // namespace tallimo::exchange
