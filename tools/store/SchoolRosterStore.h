#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace tallimo::store {

class ResultStore;

// A pupil as the school's systems list them.
struct RosterPupil {
    QString name;
    QString schoolId; // empty for a plain list of names
    QString email;
};

// What importing a roster did to a class list.
struct RosterImportCounts {
    int added = 0;
    int updated = 0;
};

// Brings the classroom's class list up to the roster in one transaction. A pupil of the roster is
// the pupil of the list with the same school id, else the one its name matches (a name or another
// spelling); a pupil found by id whose name has changed takes the new name and keeps the old one
// as another spelling, so that its past rounds stay its own. Pupils the roster does not name stay
// on the list. classId, when not empty, is kept as the classroom's id on the school's systems.
// Nothing, with *error, when the database refuses; the list is then as it was.
std::optional<RosterImportCounts> importRoster(ResultStore& store, const QString& classroom,
                                               const std::vector<RosterPupil>& pupils,
                                               const QString& classId, QString* error);

// The classroom's id on the school's systems; empty when no roster named it.
QString schoolClassId(ResultStore& store, const QString& classroom);

} // namespace tallimo::store
