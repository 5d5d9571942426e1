#pragma once

#include "ClassGrades.h"

#include <QString>

namespace tallimo::exchange {

// The column names of the OneRoster 1.2 gradebook files written, in their order.
QStringList oneRosterLineItemColumns();
QStringList oneRosterResultColumns();

// Writes a OneRoster 1.2 gradebook in CSV form into `folder` (made when missing): manifest.csv
// (bulk lineItems, results and categories, every other file absent), categories.csv (one
// category, "Vumo Tallimo"), lineItems.csv (one line item per practice mode played in the
// period, in the class classId) and results.csv (one result per pupil with a school id and
// mode: the chosen grade in percent, 0 to 100, dated by the pupil's last round of it). Ids are
// made from the class, the period and the mode, so exporting the same period again gives the same
// ids. False, with *error, when a file cannot be written.
bool writeOneRosterGradebook(const QString& folder, const ClassGrades& grades, GradeChoice choice,
                             const QString& classId, QString* error);

} // namespace tallimo::exchange
