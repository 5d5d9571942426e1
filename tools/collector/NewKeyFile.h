#pragma once

#include <QString>

namespace tallimo::collector {

// A fresh random program id, easy to read aloud: three groups of four lower-case letters and
// digits joined by "-", for example "k3x9-q2mf-7tda".
QString newProgramId();

// Writes a new key file: a first line the program ignores, then the program id. Never
// overwrites an existing file. On failure returns false with a message in *error.
bool writeNewKeyFile(const QString& path, const QString& programId, QString* error);

} // namespace tallimo::collector
