#include "pictures/SqliteDatabase.h"

#include <QFile>
#include <sqlite3.h>

namespace tallimo {

SqliteStatement::SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

bool SqliteStatement::bind(int index, std::int64_t value)
{
    return isValid() && sqlite3_bind_int64(statement_.get(), index, value) == SQLITE_OK;
}

bool SqliteStatement::bind(int index, const QByteArray& blob)
{
    return isValid() && sqlite3_bind_blob64(statement_.get(), index, blob.constData(),
                                            static_cast<sqlite3_uint64>(blob.size()),
                                            SQLITE_TRANSIENT) == SQLITE_OK;
}

bool SqliteStatement::bind(int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return isValid() && sqlite3_bind_text64(statement_.get(), index, utf8.constData(),
                                            static_cast<sqlite3_uint64>(utf8.size()),
                                            SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

SqliteStatement::Step SqliteStatement::step()
{
    if (!isValid())
        return Step::Error;
    switch (sqlite3_step(statement_.get())) {
    case SQLITE_ROW:
        return Step::Row;
    case SQLITE_DONE:
        return Step::Done;
    default:
        return Step::Error;
    }
}

bool SqliteStatement::reset()
{
    return isValid() && sqlite3_reset(statement_.get()) == SQLITE_OK &&
           sqlite3_clear_bindings(statement_.get()) == SQLITE_OK;
}

std::int64_t SqliteStatement::integerAt(int column) const
{
    return sqlite3_column_int64(statement_.get(), column);
}

bool SqliteStatement::isBlobAt(int column) const
{
    return sqlite3_column_type(statement_.get(), column) == SQLITE_BLOB;
}

QString SqliteStatement::textAt(int column) const
{
    const auto* data = sqlite3_column_text(statement_.get(), column);
    const int size = sqlite3_column_bytes(statement_.get(), column);
    if (data == nullptr || size <= 0)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(data), size);
}

QByteArray SqliteStatement::blobAt(int column) const
{
    const void* data = sqlite3_column_blob(statement_.get(), column);
    const int size = sqlite3_column_bytes(statement_.get(), column);
    if (data == nullptr || size <= 0)
        return {};
    return QByteArray(static_cast<const char*>(data), size);
}

void SqliteDatabase::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close_v2(connection);
}

SqliteDatabase SqliteDatabase::open(const QString& path, int flags)
{
    SqliteDatabase database;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &connection,
                                       flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result == SQLITE_OK)
        database.connection_.reset(connection);
    else
        sqlite3_close_v2(connection); // sqlite hands out a handle even when the open fails
    return database;
}

SqliteDatabase SqliteDatabase::openReadOnly(const QString& path)
{
    return open(path, SQLITE_OPEN_READONLY);
}

SqliteDatabase SqliteDatabase::openForWriting(const QString& path)
{
    return open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

SqliteStatement SqliteDatabase::prepare(const char* sql)
{
    if (!isOpen())
        return {};
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return {};
    }
    return SqliteStatement(statement);
}

bool SqliteDatabase::execute(const char* sql)
{
    return isOpen() && sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<std::int64_t> SqliteDatabase::queryInteger(const char* sql)
{
    SqliteStatement statement = prepare(sql);
    if (statement.step() != SqliteStatement::Step::Row)
        return std::nullopt;
    return statement.integerAt(0);
}

} // namespace tallimo
