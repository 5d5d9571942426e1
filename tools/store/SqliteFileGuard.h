#pragma once

#include <QString>

namespace tallimo::store {

// Keeps another process's SQLite from deleting the write-ahead log of a database this process
// has open. SQLite deletes it when a connection closes and finds it can lock the whole file for
// itself, taking that as proof that it is the last user; but the locks that should stop it are
// the process's POSIX locks, which the kernel drops as soon as any code in the process closes
// any descriptor of the file. This guard holds a lock of its own open file description on the
// bytes SQLite's readers share, which no close elsewhere in the process can drop: the other
// process still reads and writes, but never gets the whole file. (Linux; elsewhere it does
// nothing.)
class SqliteFileGuard {
public:
    SqliteFileGuard() = default;
    ~SqliteFileGuard() { release(); }
    SqliteFileGuard(const SqliteFileGuard&) = delete;
    SqliteFileGuard& operator=(const SqliteFileGuard&) = delete;

    // Guards the database file (which must exist). Several guards of one file share one lock.
    bool acquire(const QString& path);
    // Before the last connection of the process closes, so that it may tidy the log away.
    void release();
    bool isHeld() const { return !m_path.isEmpty(); }

private:
    QString m_path;
};

} // namespace tallimo::store
