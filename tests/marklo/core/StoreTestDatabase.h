#pragma once

#include "DatabaseTarget.h"

#include <QDir>
#include <QSqlDatabase>
#include <optional>

namespace tallimo::marklo::test {

// Where a storage test keeps its results: the PostgreSQL database that MARKLO_TEST_POSTGRES names
// (tests/marklo/with-postgres.sh starts a server and sets it), or else an SQLite file in `folder`.
// Nothing, with `error` set, when the variable cannot be read as a database.
inline std::optional<DatabaseTarget> storeTestTarget(const QDir& folder, const QString& sqliteName,
                                                     QString* error)
{
    const QString url = qEnvironmentVariable("MARKLO_TEST_POSTGRES");
    if (!url.isEmpty())
        return parseDatabaseTarget(url, error);
    DatabaseTarget target;
    target.sqlitePath = folder.filePath(sqliteName);
    return target;
}

// A connection of the test's own, past the store, to see what other programs see.
inline QSqlDatabase rawConnection(const DatabaseTarget& target, const QString& name)
{
    const bool postgres = target.kind == DatabaseTarget::Kind::PostgreSQL;
    QSqlDatabase db = QSqlDatabase::addDatabase(
        postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
    db.setHostName(target.host);
    db.setPort(target.port);
    db.setUserName(target.user);
    db.setDatabaseName(postgres ? target.database : target.sqlitePath);
    return db;
}

} // namespace tallimo::marklo::test
