#pragma once

#include "DatabaseTarget.h"
#include "Lesson.h"
#include "SqliteFileGuard.h"
#include "StoredResult.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

namespace tallimo::marklo {

// Marklo's results in SQLite or PostgreSQL. Every change is committed in its own transaction
// before the call returns, so whatever the caller shows afterwards survives a crash.
class ResultStore {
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

    // Stores the result; on success it gets its row id.
    bool addResult(StoredResult& result);
    // Every result, oldest first, or those with an id above afterId.
    std::vector<StoredResult> results(qint64 afterId = 0);
    qint64 resultCount();

    std::optional<Lesson> startLesson(const QString& name, const QString& classroom,
                                      const QDateTime& startedUtc);
    bool endLesson(qint64 lessonId, const QDateTime& endedUtc);
    std::vector<Lesson> lessons();

    QString lastError() const { return m_lastError; }

private:
    bool migrate(int upToVersion);
    bool fail(const QString& what, const QString& error);

    QString m_connectionName;
    QSqlDatabase m_db;
    bool m_postgres = false;
    SqliteFileGuard m_guard;
    QString m_lastError;
};

} // namespace tallimo::marklo
