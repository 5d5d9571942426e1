#pragma once

#include "ClassGrades.h"

#include <QIODevice>

namespace tallimo::exchange {

// A CSV file for Moodle's "Import grades from CSV": a header, then one line per pupil of the
// class list with a school id ("ID number", which the teacher maps to the user's ID number),
// "Email address", "Full name", and one column per practice mode played in the period holding
// the chosen grade in percent (empty where the pupil has not played the mode). UTF-8, comma
// separated.
bool writeMoodleGrades(QIODevice& device, const ClassGrades& grades, GradeChoice choice);

// The title of a mode's column, which Moodle offers as the new grade item's name.
QString moodleGradeColumn(int mode);

} // namespace tallimo::exchange
