/*
 * Draws random readable program ids, redrawing until groupAddress() gives an Ordinary group, and
 * writes them into new key files. Writing only ever creates a file and never replaces one.
 */
#include "receiver/NewKeyFile.h"

#include "address/GroupAddress.h"
#include "receiver/GroupRange.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

namespace tallimo {

namespace {

QString drawProgramId(QRandomGenerator& random)
{
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // The size minus the terminating null gives 36 symbols.
    constexpr int alphabetSize = sizeof(alphabet) - 1;
    QString id;
    for (int i = 0; i < 12; ++i) {
        // A dash goes before positions 4 and 8, so an id is 12 symbols plus 2 dashes, 14
        // characters in all.
        if (i > 0 && i % 4 == 0)
            id.append(QLatin1Char('-'));
        id.append(QLatin1Char(alphabet[random.bounded(alphabetSize)]));
    }
    return id;
}

} // namespace

QString newProgramId(QRandomGenerator& random)
{
    // About one draw in sixteen lands in a special range, so a few draws are plenty.
    for (;;) {
        const QString id = drawProgramId(random);
        // The loop has no bound; it ends on the first id whose group is Ordinary.
        if (groupRangeOf(groupAddress(id)) == GroupRange::Ordinary)
            return id;
    }
}

QString newProgramId()
{
    return newProgramId(*QRandomGenerator::system());
}

bool writeNewKeyFile(const QString& path, const QString& programId, QString* error)
{
    QFile file(path);
    // This early check gives a clear message. NewOnly at open still refuses a file that appears in
    // between.
    if (file.exists()) {
        *error = QCoreApplication::translate("NewKeyFile",
                                             "%1 already exists; a key file is never "
                                             "overwritten: use it as it is, or choose another name")
                     .arg(path);
        return false;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = QCoreApplication::translate("NewKeyFile", "cannot create %1: %2")
                     .arg(path, file.errorString());
        return false;
    }
    const QByteArray contents =
        "Marklo key file for Vumo Tallimo; line 2 is the program id\n" + programId.toUtf8() + '\n';
    // A short write or a failed flush is reported as an error.
    if (file.write(contents) != contents.size() || !file.flush()) {
        *error = QCoreApplication::translate("NewKeyFile", "cannot write %1: %2")
                     .arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace tallimo
