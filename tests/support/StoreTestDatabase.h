#pragma once

#include "DatabaseTarget.h"

#include <QDir>
#include <optional>

namespace tallimo::store::test {

// Where a storage test keeps its results: the PostgreSQL database that MARKLO_TEST_POSTGRES names
// (tests/support/with-postgres.sh starts a server and sets it), or else an SQLite file in `folder`.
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

// Empties a PostgreSQL test database between tests: every table Marklo's schema makes.
inline const char kDropEveryTable[] = "DROP TABLE IF EXISTS results, lessons, marklo_schema, "
                                      "report_claims, deleted_results, pupils, pupil_aliases, "
                                      "school_classes, erasures";

} // namespace tallimo::store::test
