#include "SchemaMigrations.h"

namespace tallimo::store {

std::vector<QStringList> schemaMigrations(SqlDialect dialect)
{
    const QString key = dialect == SqlDialect::SQLite
                            ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                            : QStringLiteral("BIGSERIAL PRIMARY KEY");
    // A result as version 1 stored it; the removed results keep the same.
    const QString receivedColumns = QStringLiteral(" pupil_name TEXT NOT NULL,"
                                                   " product TEXT NOT NULL,"
                                                   " mode_line TEXT NOT NULL,"
                                                   " score_line TEXT NOT NULL,"
                                                   " time_text TEXT NOT NULL,"
                                                   " mode INTEGER NOT NULL,"
                                                   " score INTEGER NOT NULL,"
                                                   " total INTEGER NOT NULL,"
                                                   " received_utc TEXT NOT NULL,"
                                                   " sender TEXT NOT NULL,"
                                                   " classroom TEXT NOT NULL");
    return {
        // 1: the results as received.
        {QStringLiteral("CREATE TABLE results (id %1,%2)").arg(key, receivedColumns),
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
        // 3: one row per report however many programs receive it, and removed results kept
        // aside. A report claims the time slots of its arrival, (sender, digest, slot) being
        // unique; results stored before keep no claims, so their duplicates stay.
        {QStringLiteral("ALTER TABLE results ADD COLUMN report_digest TEXT NOT NULL DEFAULT ''"),
         QStringLiteral("CREATE TABLE report_claims ("
                        " sender TEXT NOT NULL,"
                        " report_digest TEXT NOT NULL,"
                        " slot BIGINT NOT NULL,"
                        " result_id BIGINT NOT NULL,"
                        " PRIMARY KEY (sender, report_digest, slot))"),
         QStringLiteral("CREATE TABLE deleted_results (id BIGINT PRIMARY KEY,%1,"
                        " lesson_id BIGINT NOT NULL,"
                        " report_digest TEXT NOT NULL,"
                        " deleted_by TEXT NOT NULL,"
                        " deleted_utc TEXT NOT NULL)")
             .arg(receivedColumns)},
        // 4: the class list of each classroom, and the other spellings of each pupil's name.
        // Results keep the name as received; which pupil a name belongs to is read from these.
        {QStringLiteral("CREATE TABLE pupils ("
                        " id %1,"
                        " classroom TEXT NOT NULL,"
                        " name TEXT NOT NULL)")
             .arg(key),
         QStringLiteral("CREATE INDEX pupils_classroom ON pupils (classroom)"),
         QStringLiteral("CREATE TABLE pupil_aliases ("
                        " id %1,"
                        " pupil_id BIGINT NOT NULL,"
                        " alias TEXT NOT NULL)")
             .arg(key),
         QStringLiteral("CREATE INDEX pupil_aliases_pupil ON pupil_aliases (pupil_id)")},
        // 5: the school's ids: each pupil's id and email on the school's systems, each
        // classroom's class id there; and what an erasure leaves behind, a date and a count.
        {QStringLiteral("ALTER TABLE pupils ADD COLUMN school_id TEXT NOT NULL DEFAULT ''"),
         QStringLiteral("ALTER TABLE pupils ADD COLUMN email TEXT NOT NULL DEFAULT ''"),
         QStringLiteral("CREATE TABLE school_classes ("
                        " classroom TEXT PRIMARY KEY,"
                        " class_id TEXT NOT NULL)"),
         QStringLiteral("CREATE TABLE erasures ("
                        " id %1,"
                        " erased_utc TEXT NOT NULL,"
                        " rows_removed BIGINT NOT NULL)")
             .arg(key)},
    };
}

} // namespace tallimo::store
