/*
 * Stores results, removed results and lessons in SQLite or PostgreSQL through one named Qt SQL
 * connection per ResultStore. open() makes the connection, sets up the engine (write-ahead log,
 * full sync and a file guard for SQLite; a statement timeout for PostgreSQL) and runs the schema
 * migrations; most other methods first check isOpen(). Writes run in transactions and call
 * notifyChange() before committing. addResult() lets report_claims decide, across programs,
 * whether a report arriving again is stored anew or matched to its earlier copy. Failures are kept
 * in m_lastError through fail().
 */
#include "ResultStore.h"

#include "SchemaMigrations.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QVariant>
#include <limits>

namespace tallimo::store {

namespace {

QString newConnectionName()
{
    // Atomic, so every store gets a different connection name even across threads; Qt keeps its
    // connections by name.
    static QAtomicInteger<int> counter;
    return QStringLiteral("marklo-store-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString isoUtc(const QDateTime& when)
{
    // All times reach the database as UTC ISO text with milliseconds, so comparing the text
    // compares the times, as removeResultsReceivedBefore() needs.
    return when.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime fromIsoUtc(const QVariant& value)
{
    // A NULL column, such as a lesson not yet ended, reads as an invalid QDateTime.
    if (value.isNull())
        return {};
    QDateTime when = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return when.toUTC();
}

// Keeps separate programs from migrating one PostgreSQL database at the same time.
constexpr qint64 kMigrationLock = 5563510;
// The longest a statement may run on the server before it gives up on it.
constexpr int kStatementTimeoutMs = 15000;
// Another program closing the file holds it whole for a moment; the guard waits that long.
constexpr int kGuardTries = 100;
// kGuardTries waits of kGuardTryMs come to about two seconds in all (100 times 20 ms).
constexpr int kGuardTryMs = 20;

// A result's columns beside its id, in the order readResult() reads them.
const QString kResultColumns = QStringLiteral(
    "pupil_name, product, mode_line, score_line, time_text, mode, score, total, received_utc,"
    " sender, classroom, lesson_id, report_digest");

// A row that selected at least "id, " + kResultColumns.
StoredResult readResult(const QSqlQuery& query)
{
    // Columns are found by name, so a query may select them in any order and add others, as
    // deletedResults() does with deleted_by.
    const QSqlRecord row = query.record();
    const auto value = [&](const char* column) {
        return query.value(row.indexOf(QLatin1String(column)));
    };
    StoredResult result;
    result.id = value("id").toLongLong();
    result.pupilName = value("pupil_name").toString();
    result.product = value("product").toString();
    result.modeLine = value("mode_line").toString();
    result.scoreLine = value("score_line").toString();
    result.timeText = value("time_text").toString();
    result.mode = value("mode").toInt();
    result.score = value("score").toInt();
    result.total = value("total").toInt();
    result.receivedUtc = fromIsoUtc(value("received_utc"));
    result.sender = value("sender").toString();
    result.classroom = value("classroom").toString();
    result.lessonId = value("lesson_id").toLongLong();
    result.reportDigest = value("report_digest").toString();
    return result;
}

// The first of the two slots an arrival claims: arrivals less than a window apart share one.
qint64 firstSlotOf(const QDateTime& receivedUtc)
{
    const qint64 ms = receivedUtc.toMSecsSinceEpoch();
    const qint64 window = ResultStore::kSameReportWindowMs;
    // Floor division, so negative times round down too: with a 1000 ms window, -1 ms gives slot
    // -1, not 0. An arrival at 2500 ms claims slots 2 and 3 and one at 3400 ms claims 3 and 4;
    // first slots of arrivals less than a window apart differ by at most one, so their pairs
    // overlap.
    return ms >= 0 ? ms / window : -((-ms + window - 1) / window);
}

} // namespace

QString ResultStore::storable(const QString& text)
{
    // Replaces each NUL character with U+FFFD; the writing methods pass their text through here.
    QString copy = text;
    copy.replace(QChar(0), QChar(QChar::ReplacementCharacter));
    return copy;
}

ResultStore::ResultStore() : m_connectionName(newConnectionName()) {}

ResultStore::~ResultStore()
{
    close();
}

int ResultStore::latestSchemaVersion()
{
    // One migration step per version, so the newest version is the number of steps.
    return static_cast<int>(schemaMigrations(SqlDialect::SQLite).size());
}

// For example "ERROR: x\nDETAIL: y\n" becomes "ERROR: x; DETAIL: y".
QString ResultStore::oneLine(const QString& driverError)
{
    // The drivers join their own message and the server's with line breaks.
    return driverError.trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(u"; ");
}

bool ResultStore::fail(const QString& what, const QString& error)
{
    // Returning false lets callers write return fail(...); with no driver text the message is just
    // what.
    m_lastError = error.isEmpty() ? what : what + QStringLiteral(": ") + oneLine(error);
    return false;
}

bool ResultStore::isOpen() const
{
    // isValid() comes first because after close() m_db is a default, invalid handle.
    return m_db.isValid() && m_db.isOpen();
}

void ResultStore::close()
{
    if (m_db.isValid()) {
        // The guard is released and the last handle dropped before removeDatabase(); a second
        // close() does nothing, as m_db is then invalid.
        m_guard.release();
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool ResultStore::open(const DatabaseTarget& target)
{
    return open(target, latestSchemaVersion());
}

bool ResultStore::open(const DatabaseTarget& target, int upToVersion)
{
    // Any earlier connection is closed first, so one store holds at most one connection.
    close();
    m_postgres = target.kind == DatabaseTarget::Kind::PostgreSQL;
    const QString driver = m_postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
    if (!QSqlDatabase::isDriverAvailable(driver))
        return fail(tr("The Qt database driver %1 is not installed").arg(driver), {});
    // SQLite creates the database file but not its folder.
    if (!m_postgres)
        QDir().mkpath(QFileInfo(target.sqlitePath).absolutePath());
    m_db = addDatabaseConnection(target, m_connectionName);
    if (!m_db.open()) {
        const QString error = m_db.lastError().text();
        // The driver's message is taken before close() drops the failed connection.
        close();
        return fail(tr("Cannot open the database %1").arg(target.describe()), error);
    }
    if (!m_postgres) {
        QSqlQuery pragma(m_db);
        // A write-ahead log lets a second program (the collector) write while Marklo reads;
        // FULL makes each commit durable before it returns.
        if (!switchToWriteAheadLog()) {
            close();
            return fail(
                tr("Cannot switch the database %1 to write-ahead logging").arg(target.describe()),
                {});
        }
        pragma.exec(QStringLiteral("PRAGMA synchronous=FULL"));
        // Retries the guard up to kGuardTries times, kGuardTryMs apart; a program that keeps the
        // file longer makes open() fail.
        for (int tries = 0; !m_guard.acquire(target.sqlitePath); ++tries) {
            if (tries == kGuardTries) {
                close();
                return fail(
                    tr("Another program keeps the database %1 to itself").arg(target.describe()),
                    {});
            }
            QThread::msleep(kGuardTryMs);
        }
    } else {
        QSqlQuery timeout(m_db);
        // A server-side limit per statement, so a stuck statement ends in an error instead of
        // blocking the store.
        timeout.exec(QStringLiteral("SET statement_timeout = %1").arg(kStatementTimeoutMs));
        // The server's notices ("relation ... already exists, skipping") are no news here.
        timeout.exec(QStringLiteral("SET client_min_messages = warning"));
    }
    // Up to upToVersion; open(target) asks for the latest.
    if (!migrate(upToVersion)) {
        // close() runs after the failed migration, and the migration's message is put back as
        // lastError.
        const QString error = m_lastError;
        close();
        m_lastError = error;
        return false;
    }
    return true;
}

bool ResultStore::switchToWriteAheadLog()
{
    // A new file is switched by writing its header the old way, which needs the file to itself.
    // Another program that switched it first holds its guard, so that write could never happen
    // and, while it waited, would keep every other connection out. So the switch gives way at
    // once and asks again: by then the other program has switched the file, and asking is a no-op.
    QSqlQuery pragma(m_db);
    pragma.exec(QStringLiteral("PRAGMA busy_timeout=0"));
    bool switched = false;
    for (int tries = 0; !switched && tries < kGuardTries; ++tries) {
        switched =
            pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && pragma.next() &&
            pragma.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
        // finish() releases the statement before the next try and before busy_timeout is set
        // again.
        pragma.finish();
        if (!switched)
            QThread::msleep(kGuardTryMs);
    }
    // The usual busy wait is restored for every later statement, whether the switch worked or not.
    pragma.exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(kSqliteBusyTimeoutMs));
    return switched;
}

int ResultStore::schemaVersion()
{
    if (!isOpen())
        return 0;
    QSqlQuery query(m_db);
    // A missing table, an empty one (MAX gives NULL) or a closed store all give version 0.
    if (!query.exec(QStringLiteral("SELECT MAX(version) FROM marklo_schema")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

bool ResultStore::migrate(int upToVersion)
{
    // steps[i] holds the statements that make version i + 1.
    const std::vector<QStringList> steps =
        schemaMigrations(m_postgres ? SqlDialect::PostgreSQL : SqlDialect::SQLite);
    QSqlQuery query(m_db);
    if (!m_db.transaction())
        return fail(tr("Cannot start a transaction"), m_db.lastError().text());
    // A transaction-scoped advisory lock, held until commit or rollback, so the whole upgrade runs
    // alone.
    if (m_postgres &&
        !query.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kMigrationLock))) {
        m_db.rollback();
        return fail(tr("Cannot lock the database for its upgrade"), query.lastError().text());
    }
    // Under the lock: PostgreSQL's IF NOT EXISTS does not keep two programs that start on a new
    // database together from both creating the table.
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS marklo_schema ("
                                   " version INTEGER NOT NULL)"))) {
        m_db.rollback();
        return fail(tr("Cannot prepare the database"), query.lastError().text());
    }
    const int current = schemaVersion();
    // A database at a higher version than this code knows is refused and left unchanged.
    if (current > static_cast<int>(steps.size())) {
        m_db.rollback();
        return fail(tr("The database was made by a newer Marklo (schema version %1; this Marklo "
                       "knows up to %2). Please update Marklo.")
                        .arg(current)
                        .arg(steps.size()),
                    {});
    }
    // For example, at version 2 with upToVersion 4 this runs steps[2] and steps[3] and inserts
    // versions 3 and 4; any failure rolls back every version of this call.
    for (int version = current + 1; version <= upToVersion; ++version) {
        for (const QString& statement : steps[version - 1]) {
            if (!query.exec(statement)) {
                const QString error = query.lastError().text();
                m_db.rollback();
                return fail(tr("Cannot upgrade the database to version %1").arg(version), error);
            }
        }
        query.prepare(QStringLiteral("INSERT INTO marklo_schema (version) VALUES (?)"));
        query.addBindValue(version);
        if (!query.exec()) {
            const QString error = query.lastError().text();
            m_db.rollback();
            return fail(tr("Cannot upgrade the database to version %1").arg(version), error);
        }
    }
    // Queued inside the transaction; PostgreSQL delivers it at the commit.
    notifyChange();
    if (!m_db.commit())
        return fail(tr("Cannot upgrade the database"), m_db.lastError().text());
    return true;
}

bool ResultStore::failAndRollBack(const QString& what, const QString& error)
{
    m_db.rollback();
    return fail(what, error);
}

bool ResultStore::addResult(StoredResult& result)
{
    if (!isOpen())
        return fail(tr("The database is not open"), {});
    // Cleaned in place, so the caller's result afterwards holds the text as stored.
    for (QString* text : {&result.pupilName, &result.product, &result.modeLine, &result.scoreLine,
                          &result.timeText, &result.sender, &result.classroom})
        *text = storable(*text);
    if (!m_db.transaction())
        return fail(tr("Cannot start a transaction"), m_db.lastError().text());
    QSqlQuery query(m_db);
    // Thirteen placeholders, one per column of kResultColumns, bound below in that order.
    QString sql = QStringLiteral("INSERT INTO results (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?)")
                      .arg(kResultColumns);
    if (m_postgres)
        sql += QStringLiteral(" RETURNING id");
    query.prepare(sql);
    query.addBindValue(result.pupilName);
    query.addBindValue(result.product);
    query.addBindValue(result.modeLine);
    query.addBindValue(result.scoreLine);
    query.addBindValue(result.timeText);
    query.addBindValue(result.mode);
    query.addBindValue(result.score);
    query.addBindValue(result.total);
    query.addBindValue(isoUtc(result.receivedUtc));
    query.addBindValue(result.sender);
    query.addBindValue(result.classroom);
    query.addBindValue(result.lessonId);
    // Not NULL: a result without a digest has an empty one.
    query.addBindValue(result.reportDigest.isEmpty() ? QStringLiteral("") : result.reportDigest);
    if (!query.exec())
        return failAndRollBack(tr("Cannot store a result"), query.lastError().text());
    // PostgreSQL gives the id through RETURNING; the SQLite driver reports the last inserted row
    // id.
    const qint64 id = m_postgres ? (query.next() ? query.value(0).toLongLong() : 0)
                                 : query.lastInsertId().toLongLong();
    // finish() frees the insert before the claim statements run on the same connection.
    query.finish();
    // The row goes in before its claim so that the claim can name its id; a failed claim's
    // rollback removes both.
    const std::optional<bool> claimed = claimReport(result, id);
    // nullopt means claimReport has already rolled back and set the error.
    if (!claimed)
        return false;
    // Another store already holds this report: the new row is dropped and the earlier copy, with
    // its id, is handed back with true.
    if (!*claimed) {
        m_db.rollback();
        const std::optional<StoredResult> stored = storedCopyOf(result);
        if (!stored) {
            // The claim was taken but no copy was found: the result comes back with id 0, and true
            // unless the lookup itself failed.
            result.id = 0;
            return m_lastError.isEmpty();
        }
        result = *stored;
        return true;
    }
    notifyChange();
    if (!m_db.commit())
        return failAndRollBack(tr("Cannot store a result"), m_db.lastError().text());
    result.id = id;
    return true;
}

std::optional<bool> ResultStore::claimReport(const StoredResult& result, qint64 resultId)
{
    // A result without a digest claims nothing and is always stored.
    if (result.reportDigest.isEmpty())
        return true;
    // A unique key and an insert that skips a taken one let the database settle, between any
    // number of programs, which of them stores the report: the others find their claim taken.
    const QString sql =
        m_postgres ? QStringLiteral("INSERT INTO report_claims (sender, report_digest, slot, "
                                    "result_id) VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING")
                   : QStringLiteral("INSERT OR IGNORE INTO report_claims (sender, report_digest, "
                                    "slot, result_id) VALUES (?, ?, ?, ?)");
    QSqlQuery claim(m_db);
    claim.prepare(sql);
    const qint64 first = firstSlotOf(result.receivedUtc);
    // Claims the arrival's slot and the next; a slot already taken by the same sender and digest
    // marks this report as a repeat, and the caller's rollback undoes a first claim that did go
    // in.
    for (const qint64 slot : {first, first + 1}) {
        claim.addBindValue(result.sender);
        claim.addBindValue(result.reportDigest);
        claim.addBindValue(slot);
        claim.addBindValue(resultId);
        if (!claim.exec()) {
            failAndRollBack(tr("Cannot store a result"), claim.lastError().text());
            return std::nullopt;
        }
        // An insert skipped on a taken key affects 0 rows.
        if (claim.numRowsAffected() != 1)
            return false;
    }
    return true;
}

std::optional<StoredResult> ResultStore::storedCopyOf(const StoredResult& result)
{
    // Cleared so that nullopt with an empty lastError means no copy was found, not that the query
    // failed.
    m_lastError.clear();
    QSqlQuery query(m_db);
    // The replace turns "pupil_name, product, ..." into "pupil_name, r.product, ...", and the
    // literal "r." prefixes the first column, so every column reads from results.
    query.prepare(
        QStringLiteral("SELECT r.id, r.%1 FROM report_claims c"
                       " JOIN results r ON r.id = c.result_id"
                       " WHERE c.sender = ? AND c.report_digest = ? AND c.slot IN (?, ?)"
                       " ORDER BY r.id")
            .arg(QString(kResultColumns).replace(QStringLiteral(", "), QStringLiteral(", r."))));
    const qint64 first = firstSlotOf(result.receivedUtc);
    query.addBindValue(result.sender);
    // Both slots are searched, and ORDER BY r.id makes the earliest stored copy the one returned.
    query.addBindValue(result.reportDigest);
    query.addBindValue(first);
    query.addBindValue(first + 1);
    if (!query.exec()) {
        fail(tr("Cannot read the results"), query.lastError().text());
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    return readResult(query);
}

std::vector<StoredResult> ResultStore::results(qint64 afterId)
{
    // Ascending ids after afterId, so a reader fetches only what came since the last id it saw; 0
    // reads every result with a positive id.
    return selectResults(QStringLiteral("WHERE id > ? ORDER BY id"), {afterId});
}

std::vector<StoredResult> ResultStore::selectResults(const QString& condition,
                                                     const QVariantList& values)
{
    std::vector<StoredResult> found;
    if (!isOpen()) {
        fail(tr("The database is not open"), {});
        return found;
    }
    // Cleared so that an empty list with an empty lastError means no rows, not a failure.
    m_lastError.clear();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // condition is pasted into the SQL text; the values go through placeholders.
    query.prepare(QStringLiteral("SELECT id, %1 FROM results %2").arg(kResultColumns, condition));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        fail(tr("Cannot read the results"), query.lastError().text());
        return found;
    }
    while (query.next())
        found.push_back(readResult(query));
    return found;
}

void ResultStore::notifyChange()
{
    // Delivered when the transaction commits, to every connection listening
    // (StoreWorker::watchChanges).
    if (m_postgres)
        QSqlQuery(m_db).exec(QStringLiteral("NOTIFY %1").arg(kChangeChannel));
}

bool ResultStore::answers()
{
    // A trivial query tests that the connection still reaches the database.
    return isOpen() && QSqlQuery(m_db).exec(QStringLiteral("SELECT 1"));
}

QList<qint64> ResultStore::deletedIds()
{
    QList<qint64> ids;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id FROM deleted_results"))) {
        fail(tr("Cannot read the removed results"), query.lastError().text());
        return ids;
    }
    while (query.next())
        ids.append(query.value(0).toLongLong());
    return ids;
}

std::vector<StoredResult> ResultStore::newestResults(qint64 beforeId, int count)
{
    // A beforeId of 0 or less starts at the newest; rows come newest first, at most count of them.
    return selectResults(QStringLiteral("WHERE id < ? ORDER BY id DESC LIMIT ?"),
                         {beforeId > 0 ? beforeId : std::numeric_limits<qint64>::max(), count});
}

std::vector<StoredResult> ResultStore::resultsWithIds(const QList<qint64>& ids)
{
    std::vector<StoredResult> found;
    if (!isOpen()) {
        fail(tr("The database is not open"), {});
        return found;
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id, %1 FROM results WHERE id = ?").arg(kResultColumns));
    // One prepared query is reused for each id; ids not found are skipped, and found rows keep the
    // order of ids.
    for (const qint64 id : ids) {
        query.addBindValue(id);
        if (!query.exec()) {
            fail(tr("Cannot read the results"), query.lastError().text());
            return found;
        }
        if (query.next())
            found.push_back(readResult(query));
    }
    return found;
}

bool ResultStore::moveToClassroom(const QList<qint64>& ids, const QString& from, const QString& to)
{
    if (!isOpen())
        return fail(tr("The database is not open"), {});
    if (!m_db.transaction())
        return fail(tr("Cannot start a transaction"), m_db.lastError().text());
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("UPDATE results SET classroom = ? WHERE id = ? AND classroom = ?"));
    for (const qint64 id : ids) {
        query.addBindValue(storable(to));
        query.addBindValue(id);
        query.addBindValue(storable(from));
        if (!query.exec())
            return failAndRollBack(tr("Cannot name the classroom"), query.lastError().text());
    }
    notifyChange();
    if (!m_db.commit())
        return failAndRollBack(tr("Cannot name the classroom"), m_db.lastError().text());
    return true;
}

bool ResultStore::moveRow(const QString& insertSql, const QString& deleteSql, qint64 id,
                          const QString& classroom, const QVariantList& extraValues)
{
    if (!isOpen())
        return fail(tr("The database is not open"), {});
    if (!m_db.transaction())
        return fail(tr("Cannot start a transaction"), m_db.lastError().text());
    // Both statements name the classroom: the database itself refuses another classroom's row.
    QSqlQuery query(m_db);
    query.prepare(insertSql);
    // Extra values are bound first because their placeholders come before the WHERE clause in
    // insertSql, as deleted_by and deleted_utc do in deleteResult().
    for (const QVariant& value : extraValues)
        query.addBindValue(value);
    query.addBindValue(id);
    query.addBindValue(classroom);
    if (!query.exec())
        return failAndRollBack(tr("Cannot move the result"), query.lastError().text());
    // No row copied means the id is missing or in another classroom; the transaction is undone.
    if (query.numRowsAffected() != 1)
        return failAndRollBack(
            tr("The result is gone, or belongs to another classroom than %1").arg(classroom), {});
    query.prepare(deleteSql);
    query.addBindValue(id);
    query.addBindValue(classroom);
    // Exactly one row must leave the source table, so a move never ends with the row in both
    // tables.
    if (!query.exec() || query.numRowsAffected() != 1)
        return failAndRollBack(tr("Cannot move the result"), query.lastError().text());
    notifyChange();
    if (!m_db.commit())
        return failAndRollBack(tr("Cannot move the result"), m_db.lastError().text());
    return true;
}

bool ResultStore::deleteResult(qint64 id, const QString& classroom, const QString& deletedBy,
                               const QDateTime& deletedUtc)
{
    // Copies the row with its id into deleted_results, adding who removed it and when, then
    // deletes it from results.
    return moveRow(
        QStringLiteral("INSERT INTO deleted_results (id, %1, deleted_by, deleted_utc)"
                       " SELECT id, %1, ?, ? FROM results WHERE id = ? AND classroom = ?")
            .arg(kResultColumns),
        QStringLiteral("DELETE FROM results WHERE id = ? AND classroom = ?"), id,
        storable(classroom), {storable(deletedBy), isoUtc(deletedUtc)});
}

std::optional<StoredResult> ResultStore::restoreResult(qint64 id, const QString& classroom)
{
    // Brings the row back with the same id, then reads it from results to return it.
    if (!moveRow(QStringLiteral("INSERT INTO results (id, %1) SELECT id, %1 FROM deleted_results"
                                " WHERE id = ? AND classroom = ?")
                     .arg(kResultColumns),
                 QStringLiteral("DELETE FROM deleted_results WHERE id = ? AND classroom = ?"), id,
                 storable(classroom), {}))
        return std::nullopt;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id, %1 FROM results WHERE id = ?").arg(kResultColumns));
    query.addBindValue(id);
    if (!query.exec() || !query.next()) {
        fail(tr("Cannot read the results"), query.lastError().text());
        return std::nullopt;
    }
    return readResult(query);
}

std::vector<DeletedResult> ResultStore::deletedResults()
{
    if (!isOpen()) {
        fail(tr("The database is not open"), {});
        return {};
    }
    std::vector<DeletedResult> found;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Most recently removed first, and by id, descending, among removals at the same time.
    if (!query.exec(QStringLiteral("SELECT id, %1, deleted_by, deleted_utc FROM deleted_results"
                                   " ORDER BY deleted_utc DESC, id DESC")
                        .arg(kResultColumns))) {
        fail(tr("Cannot read the removed results"), query.lastError().text());
        return found;
    }
    while (query.next())
        found.push_back({readResult(query), query.value(QStringLiteral("deleted_by")).toString(),
                         fromIsoUtc(query.value(QStringLiteral("deleted_utc")))});
    return found;
}

qint64 ResultStore::resultCount()
{
    // -1 tells a closed store or a failed count apart from a real count of 0.
    if (!isOpen())
        return -1;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM results")) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

std::optional<Lesson> ResultStore::startLesson(const QString& name, const QString& classroom,
                                               const QDateTime& startedUtc)
{
    if (!isOpen()) {
        fail(tr("The database is not open"), {});
        return std::nullopt;
    }
    if (!m_db.transaction()) {
        fail(tr("Cannot start a transaction"), m_db.lastError().text());
        return std::nullopt;
    }
    QSqlQuery query(m_db);
    QString sql =
        QStringLiteral("INSERT INTO lessons (name, classroom, started_utc) VALUES (?, ?, ?)");
    if (m_postgres)
        sql += QStringLiteral(" RETURNING id");
    query.prepare(sql);
    // The lesson starts open: its id is filled in after the insert and its end time stays invalid.
    Lesson lesson{0, storable(name), storable(classroom), startedUtc.toUTC(), {}};
    query.addBindValue(lesson.name);
    query.addBindValue(lesson.classroom);
    query.addBindValue(isoUtc(lesson.startedUtc));
    if (!query.exec()) {
        fail(tr("Cannot start the lesson"), query.lastError().text());
        m_db.rollback();
        return std::nullopt;
    }
    lesson.id = m_postgres ? (query.next() ? query.value(0).toLongLong() : 0)
                           : query.lastInsertId().toLongLong();
    query.finish();
    notifyChange();
    if (!m_db.commit()) {
        fail(tr("Cannot start the lesson"), m_db.lastError().text());
        m_db.rollback();
        return std::nullopt;
    }
    return lesson;
}

bool ResultStore::endLesson(qint64 lessonId, const QDateTime& endedUtc)
{
    if (!isOpen())
        return fail(tr("The database is not open"), {});
    QSqlQuery query(m_db);
    // An id with no lesson updates nothing and still returns true.
    query.prepare(QStringLiteral("UPDATE lessons SET ended_utc = ? WHERE id = ?"));
    query.addBindValue(isoUtc(endedUtc));
    query.addBindValue(lessonId);
    if (!query.exec())
        return fail(tr("Cannot end the lesson"), query.lastError().text());
    notifyChange();
    return true;
}

std::vector<Lesson> ResultStore::lessons()
{
    if (!isOpen()) {
        fail(tr("The database is not open"), {});
        return {};
    }
    std::vector<Lesson> found;
    QSqlQuery query(m_db);
    // A lesson still running has a NULL ended_utc, which reads as an invalid time through
    // fromIsoUtc().
    if (!query.exec(QStringLiteral(
            "SELECT id, name, classroom, started_utc, ended_utc FROM lessons ORDER BY id"))) {
        fail(tr("Cannot read the lessons"), query.lastError().text());
        return found;
    }
    while (query.next())
        found.push_back({query.value(QStringLiteral("id")).toLongLong(),
                         query.value(QStringLiteral("name")).toString(),
                         query.value(QStringLiteral("classroom")).toString(),
                         fromIsoUtc(query.value(QStringLiteral("started_utc"))),
                         fromIsoUtc(query.value(QStringLiteral("ended_utc")))});
    return found;
}

} // namespace tallimo::store
