#pragma once

#include <QString>

class QRandomGenerator;

namespace tallimo {

// A fresh random program id, easy to read aloud: three groups of four lower-case letters and
// digits joined by "-", for example "k3x9-q2mf-7tda". Its group lies in neither multicast range
// that classroom networks treat specially (see GroupRange): an id that would is drawn again.
QString newProgramId();
QString newProgramId(QRandomGenerator& random);

// Writes a new key file: a first line the program ignores, then the program id. Never
// overwrites an existing file. On failure returns false with a message in *error.
bool writeNewKeyFile(const QString& path, const QString& programId, QString* error);

} // namespace tallimo
