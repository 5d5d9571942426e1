#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

namespace tallimo {

// Where a receiver takes its program id from.
enum class ProgramIdSource {
    Given,      // the id itself, as the teacher typed it
    KeyFile,    // line 2 of an existing key file
    NewKeyFile, // a fresh id, written into a new key file first
};

struct ResolvedProgramId {
    QString programId;    // empty when there is none; then `error` says why
    QHostAddress group;   // the group the reports for this id travel to
    QString error;        // why there is no program id
    QStringList notices;  // what was done, for the teacher (a key file written)
    QStringList warnings; // the id works here but reports may not arrive or not be sent

    bool ok() const { return error.isEmpty(); }
};

// The program id to receive for, from the program id itself, a key file, or a new key file
// written at `value` (never overwriting a file). Nothing is printed: errors, notices and
// warnings come back as text.
ResolvedProgramId resolveProgramId(ProgramIdSource source, const QString& value);

} // namespace tallimo
