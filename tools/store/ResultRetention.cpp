/*
 * Works out a retention cutoff and removes every result and removed result received before it,
 * together with the report claims that point at them, in one transaction.
 */
#include "ResultRetention.h"

#include "ResultStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace tallimo::store {

QDateTime retentionCutoff(const QDateTime& nowUtc, int months)
{
    if (months <= 0)
        return {};
    return nowUtc.toUTC().addMonths(-months);
}

std::optional<qint64> removeResultsReceivedBefore(ResultStore& store, const QDateTime& cutoffUtc,
                                                  QString* error)
{
    // The times are stored as ISO 8601 UTC text of one length, so text order is time order.
    const QString cutoff = cutoffUtc.toUTC().toString(Qt::ISODateWithMs);
    QSqlDatabase db = store.database();
    if (!db.transaction()) {
        *error = db.lastError().text();
        return std::nullopt;
    }
    QSqlQuery query(db);
    qint64 removed = 0;
    // Claims go first, while the rows they name still exist to select their ids; the UNION
    // statement has two placeholders, hence its second bind.
    for (const QString& sql :
         {QStringLiteral("DELETE FROM report_claims WHERE result_id IN"
                         " (SELECT id FROM results WHERE received_utc < ?"
                         " UNION SELECT id FROM deleted_results WHERE received_utc < ?)"),
          QStringLiteral("DELETE FROM results WHERE received_utc < ?"),
          QStringLiteral("DELETE FROM deleted_results WHERE received_utc < ?")}) {
        query.prepare(sql);
        query.addBindValue(cutoff);
        if (sql.contains(QLatin1String("UNION")))
            query.addBindValue(cutoff);
        if (!query.exec()) {
            *error = query.lastError().text();
            db.rollback();
            return std::nullopt;
        }
        // Only results and removed results are counted; a numRowsAffected() of -1, when the count
        // is unknown, adds nothing.
        if (!sql.contains(QLatin1String("report_claims")))
            removed += qMax(0, query.numRowsAffected());
    }
    // Issued before the commit, since a PostgreSQL NOTIFY is delivered only when its transaction
    // commits.
    store.notifyChange();
    if (!db.commit()) {
        *error = db.lastError().text();
        db.rollback();
        return std::nullopt;
    }
    return removed;
}

} // namespace tallimo::store
