#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace tallimo {

// A prepared statement; finalized when it goes out of scope.
class SqliteStatement {
public:
    enum class Step { Row, Done, Error };

    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* statement);

    bool isValid() const { return statement_ != nullptr; }

    bool bind(int index, std::int64_t value);
    bool bind(int index, const QByteArray& blob);
    bool bind(int index, const QString& text);
    Step step();
    bool reset();

    std::int64_t integerAt(int column) const;
    bool isBlobAt(int column) const;
    QByteArray blobAt(int column) const;
    // UTF-8 text; a NULL reads as empty.
    QString textAt(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

// One connection to an SQLite file; closed when it goes out of scope.
class SqliteDatabase {
public:
    // Never creates a file: a missing path gives a closed database.
    static SqliteDatabase openReadOnly(const QString& path);
    // Creates the file when it does not exist.
    static SqliteDatabase openForWriting(const QString& path);

    bool isOpen() const { return connection_ != nullptr; }

    SqliteStatement prepare(const char* sql);
    bool execute(const char* sql);
    // The first column of the first row, when the statement yields an integer there.
    std::optional<std::int64_t> queryInteger(const char* sql);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };
    static SqliteDatabase open(const QString& path, int flags);

    std::unique_ptr<sqlite3, Closer> connection_;
};

} // namespace tallimo
