/*
 * Creates random program ids and writes them into new key files. A key file has two lines: fixed
 * text, then the id in UTF-8, each ending in "\n". Writing never replaces an existing file, and
 * every failure returns false with a message in *error.
 */
#include "NewKeyFile.h"

#include <QFile>
#include <QRandomGenerator>

namespace tallimo::collector {

QString newProgramId()
{
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int alphabetSize = sizeof(alphabet) - 1;
    QString id;
    // Twelve characters, with a dash inserted before positions 4 and 8, so the id is 14 characters
    // long.
    for (int i = 0; i < 12; ++i) {
        if (i > 0 && i % 4 == 0)
            id.append(QLatin1Char('-'));
        // Each character is drawn from the system's random source; bounded(36) gives an index from
        // 0 to 35, so digits are included.
        id.append(QLatin1Char(alphabet[QRandomGenerator::system()->bounded(alphabetSize)]));
    }
    return id;
}

bool writeNewKeyFile(const QString& path, const QString& programId, QString* error)
{
    QFile file(path);
    // The exists() check gives its own message; NewOnly at open also refuses a file that appears
    // between the check and the open.
    if (file.exists()) {
        *error = QStringLiteral("%1 already exists; collect with it using --key-file, or choose "
                                "another name")
                     .arg(path);
        return false;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = QStringLiteral("cannot create %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray contents =
        "Marklo key file for Vumo Tallimo; line 2 is the program id\n" + programId.toUtf8() + '\n';
    // A short write or a failed flush counts as a failure.
    if (file.write(contents) != contents.size() || !file.flush()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace tallimo::collector
