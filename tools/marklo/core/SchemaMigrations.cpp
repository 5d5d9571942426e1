#include "SchemaMigrations.h"

namespace tallimo::marklo {

std::vector<QStringList> schemaMigrations(SqlDialect dialect)
{
    const QString key = dialect == SqlDialect::SQLite
                            ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                            : QStringLiteral("BIGSERIAL PRIMARY KEY");
    return {
        // 1: the results as received.
        {QStringLiteral("CREATE TABLE results ("
                        " id %1,"
                        " pupil_name TEXT NOT NULL,"
                        " product TEXT NOT NULL,"
                        " mode_line TEXT NOT NULL,"
                        " score_line TEXT NOT NULL,"
                        " time_text TEXT NOT NULL,"
                        " mode INTEGER NOT NULL,"
                        " score INTEGER NOT NULL,"
                        " total INTEGER NOT NULL,"
                        " received_utc TEXT NOT NULL,"
                        " sender TEXT NOT NULL,"
                        " classroom TEXT NOT NULL)")
             .arg(key),
         QStringLiteral("CREATE INDEX results_received ON results (received_utc)")},
        // 2: lessons that the teacher starts and names.
        {QStringLiteral("CREATE TABLE lessons ("
                        " id %1,"
                        " name TEXT NOT NULL,"
                        " classroom TEXT NOT NULL,"
                        " started_utc TEXT NOT NULL,"
                        " ended_utc TEXT)")
             .arg(key),
         QStringLiteral("ALTER TABLE results ADD COLUMN lesson_id BIGINT NOT NULL DEFAULT 0")},
    };
}

} // namespace tallimo::marklo
