/*
 * Copies a result for another database without its row id and lesson, giving a copy that has no
 * digest the hex SHA-256 of its text fields.
 */
#include "ReportCopy.h"

#include <QCryptographicHash>

namespace tallimo::store {

StoredResult copyForAnotherDatabase(const StoredResult& result)
{
    StoredResult copy = result;
    copy.id = 0;
    copy.lessonId = 0;
    if (copy.reportDigest.isEmpty()) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString& field : {result.pupilName, result.product, result.modeLine,
                                     result.scoreLine, result.timeText, result.classroom}) {
            hash.addData(field.toUtf8());
            // A NUL after each field keeps the field boundaries in the hash, so "ab" then "c"
            // hashes unlike "a" then "bc".
            hash.addData(QByteArrayView("\0", 1));
        }
        copy.reportDigest = QString::fromLatin1(hash.result().toHex());
    }
    return copy;
}

} // namespace tallimo::store
