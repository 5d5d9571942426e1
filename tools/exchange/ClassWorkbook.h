#pragma once

#include "ClassFigures.h"
#include "ClassGrades.h"

#include <QString>

namespace tallimo::exchange {

// Writes the period's results as an .xlsx workbook: a sheet with the class summary (a line per
// pupil as in the printed report: rounds, then average, last and best percent and whether the
// pupil is struggling, per mode), a sheet per practice mode with every round, and the class list
// with the school's ids. Scores are numbers and times are dates; each sheet's header row stays in
// view. The file appears whole or not at all. False, with *error, when it cannot be written.
bool writeClassWorkbook(const QString& path, const ClassGrades& grades,
                        const marklo::StrugglingRule& rule, QString* error);

// A sheet's name as spreadsheets allow it: without []:*?/\ and at most 31 characters.
QString sheetName(const QString& title);

} // namespace tallimo::exchange
