#pragma once

#include "DatabaseTarget.h"
#include "Lesson.h"
#include "SqliteFileGuard.h"
#include "StoredResult.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

namespace tallimo::store {

// Marklo's results in SQLite or PostgreSQL. Every change is committed in its own transaction
// before the call returns, so whatever the caller shows afterwards survives a crash.
class ResultStore {
    Q_DECLARE_TR_FUNCTIONS(ResultStore)
public:
    ResultStore();
    ~ResultStore();
    ResultStore(const ResultStore&) = delete;
    ResultStore& operator=(const ResultStore&) = delete;

    // Connects and brings the schema up to date. False, with lastError(), when the database
    // cannot be reached, is newer than this Marklo, or a migration fails.
    bool open(const DatabaseTarget& target);
    // Brings the schema only up to this version (for testing migrations).
    bool open(const DatabaseTarget& target, int upToVersion);
    bool isOpen() const;
    void close();

    static int latestSchemaVersion();
    int schemaVersion();

    // Arrivals of one report closer than this share a claim; arrivals twice as far apart never do.
    static constexpr qint64 kSameReportWindowMs = 4000;

    // Stores the result; on success it gets its row id. A report that another program (or this
    // one) already stored, the same datagram from the same sender arriving within the window, is
    // not stored again: the result then becomes the stored row, with its id and classroom, or
    // keeps id 0 when that row has since been removed.
    bool addResult(StoredResult& result);
    // Every result, oldest first, or those with an id above afterId.
    std::vector<StoredResult> results(qint64 afterId = 0);
    // Up to count results with an id below beforeId (0: the newest of all), newest first: the
    // first screenful of a large database, then the pages before it.
    std::vector<StoredResult> newestResults(qint64 beforeId, int count);
    std::vector<StoredResult> resultsWithIds(const QList<qint64>& ids);
    qint64 resultCount();

    // Moves a result of this classroom aside, noting who removed it and when. A result of
    // another classroom, or one that is gone, is refused with lastError().
    bool deleteResult(qint64 id, const QString& classroom, const QString& deletedBy,
                      const QDateTime& deletedUtc);
    // Puts a removed result of this classroom back, under its old id.
    std::optional<StoredResult> restoreResult(qint64 id, const QString& classroom);
    // The removed results, the latest removal first.
    std::vector<DeletedResult> deletedResults();

    // Gives these results of classroom `from` the classroom `to`: for the results received
    // before the classroom was named.
    bool moveToClassroom(const QList<qint64>& ids, const QString& from, const QString& to);

    std::optional<Lesson> startLesson(const QString& name, const QString& classroom,
                                      const QDateTime& startedUtc);
    bool endLesson(qint64 lessonId, const QDateTime& endedUtc);
    std::vector<Lesson> lessons();

    // The ids of the removed results: what another program removed or put back since.
    QList<qint64> deletedIds();
    // Whether the connection still answers (after a failure: a restarted server drops it).
    bool answers();
    // Tells every other connection listening on PostgreSQL that the data changed; within a
    // transaction, once it commits. SQLite's readers see its data_version change instead.
    void notifyChange();
    static constexpr const char* kChangeChannel = "marklo_changes";

    QString lastError() const { return m_lastError; }
    // For a job that works on the tables beside the results (ClassListStore): its own error.
    void noteError(const QString& error) { m_lastError = error; }
    void clearError() { m_lastError.clear(); }
    // A driver's error on one line.
    static QString oneLine(const QString& driverError);

    // The open connection, for the tables kept beside the results (ClassListStore).
    QSqlDatabase database() const { return m_db; }
    bool isPostgres() const { return m_postgres; }
    // PostgreSQL cannot hold a NUL character in a text; it becomes the replacement character in
    // either database, so both keep the same text.
    static QString storable(const QString& text);

private:
    // The results that the rest of the statement after FROM results picks, with its values.
    std::vector<StoredResult> selectResults(const QString& condition, const QVariantList& values);
    bool switchToWriteAheadLog();
    bool migrate(int upToVersion);
    bool fail(const QString& what, const QString& error);
    bool failAndRollBack(const QString& what, const QString& error);
    // Claims the report's arrival slots in the open transaction; false when one is taken.
    std::optional<bool> claimReport(const StoredResult& result, qint64 resultId);
    std::optional<StoredResult> storedCopyOf(const StoredResult& result);
    // Copies a row between results and deleted_results and removes it from where it was.
    bool moveRow(const QString& insertSql, const QString& deleteSql, qint64 id,
                 const QString& classroom, const QVariantList& extraValues);

    QString m_connectionName;
    QSqlDatabase m_db;
    bool m_postgres = false;
    SqliteFileGuard m_guard;
    QString m_lastError;
};

} // namespace tallimo::store
