#pragma once

#include "SchoolRosterStore.h"

#include <QString>
#include <optional>
#include <vector>

namespace tallimo::exchange {

// A class list as the school's systems hand it out.
struct SchoolRoster {
    enum class Kind { Moodle, OneRoster, NameList };
    Kind kind = Kind::NameList;
    QString classId; // the class's sourcedId in a OneRoster roster
    std::vector<store::RosterPupil> pupils;
};

// Reads a class list: a OneRoster 1.2 roster (its folder, or the manifest.csv or users.csv in
// it: the students enrolled in one class of enrollments.csv, by their users.csv entries), a
// Moodle participants export (a CSV file with "First name", "Surname", "ID number" and "Email
// address"), or a list of names as ClassListImport reads it. A OneRoster roster with several
// classes takes the one whose title, class code or sourcedId is the classroom's name. Nothing,
// with *error, for a file that is none of these or names no pupil.
std::optional<SchoolRoster> readSchoolRoster(const QString& path, const QString& classroom,
                                             QString* error);

} // namespace tallimo::exchange
