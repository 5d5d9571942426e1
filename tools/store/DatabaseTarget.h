#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace tallimo::store {

// Where Marklo keeps its results: an SQLite file, or a PostgreSQL database shared by a school.
// A PostgreSQL password is never part of it: libpq finds it in ~/.pgpass, a service file
// (PGSERVICE) or the environment (PGPASSWORD).
struct DatabaseTarget {
    Q_DECLARE_TR_FUNCTIONS(DatabaseTarget)

public:
    enum class Kind { SQLite, PostgreSQL };
    Kind kind = Kind::SQLite;
    QString sqlitePath;
    QString host; // a name, an address, or the folder of a Unix socket
    int port = -1;
    QString database;
    QString user;
    QString connectOptions; // further libpq options, "key=value" separated by ";"

    // The target as the teacher wrote it, without any password.
    QString describe() const;
};

// Reads "postgresql://user@host:port/database?host=/socket/folder&sslmode=require", or a path
// (optionally "sqlite:PATH") to an SQLite file. A URL holding a password, or an option outside
// the few that name a server, is refused with a message in *error.
std::optional<DatabaseTarget> parseDatabaseTarget(const QString& text, QString* error);

// How long an SQLite connection waits for another program's write before it gives up.
inline constexpr int kSqliteBusyTimeoutMs = 10000;

// A new connection to the target under this name, not opened yet: SQLite waits for a busy
// database; PostgreSQL gets the target's options and libpq's own ways to the password.
QSqlDatabase addDatabaseConnection(const DatabaseTarget& target, const QString& connectionName);

// The SQLite file in this user's data folder.
DatabaseTarget defaultDatabaseTarget();

} // namespace tallimo::store
