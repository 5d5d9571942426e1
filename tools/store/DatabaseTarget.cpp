#include "DatabaseTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace tallimo::store {

namespace {

// Options passed on to libpq as they stand; their values may not carry further options.
constexpr int kConnectTimeoutSeconds = 5;

// Each value must also match safeValue below, which allows no ";", "=" or space, so one option's
// value cannot start another option in the joined string.
const QStringList kAllowedOptions = {QStringLiteral("sslmode"), QStringLiteral("service"),
                                     QStringLiteral("connect_timeout"),
                                     QStringLiteral("application_name")};

std::optional<DatabaseTarget> parsePostgresUrl(const QString& text, QString* error)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        *error = DatabaseTarget::tr("The database address is not a valid URL: %1")
                     .arg(url.errorString());
        return std::nullopt;
    }
    if (!url.password().isEmpty()) {
        *error = DatabaseTarget::tr(
            "A password does not go in the database address. Put it in ~/.pgpass "
            "(or a PostgreSQL service file, or PGPASSWORD) instead.");
        return std::nullopt;
    }
    DatabaseTarget target;
    target.kind = DatabaseTarget::Kind::PostgreSQL;
    target.host = url.host();
    // This is -1 when the URL has no port, and addDatabaseConnection() then sets none.
    target.port = url.port(-1);
    target.user = url.userName();
    // The path's leading "/" is dropped, so "/marks" names the database "marks".
    target.database = url.path().mid(1);
    static const QRegularExpression safeValue(QStringLiteral("^[A-Za-z0-9._/-]+$"));
    QStringList options;
    // Query items override the URL's parts, so ?host=/run/postgresql swaps the host for a socket
    // folder.
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("password")) {
            *error = DatabaseTarget::tr(
                "A password does not go in the database address. Put it in ~/.pgpass "
                "(or a PostgreSQL service file, or PGPASSWORD) instead.");
            return std::nullopt;
        }
        if (key == QLatin1String("host")) {
            target.host = value;
        } else if (key == QLatin1String("port")) {
            bool ok = false;
            target.port = value.toInt(&ok);
            // Only 1 to 65535 pass; "0", "70000" and "abc" are all refused.
            if (!ok || target.port <= 0 || target.port > 65535) {
                *error =
                    DatabaseTarget::tr("The database port \"%1\" is not a port number.").arg(value);
                return std::nullopt;
            }
        } else if (key == QLatin1String("user")) {
            target.user = value;
        } else if (key == QLatin1String("dbname")) {
            target.database = value;
        } else if (kAllowedOptions.contains(key) && safeValue.match(value).hasMatch()) {
            options << key + QLatin1Char('=') + value;
        } else {
            *error = DatabaseTarget::tr(
                         "The database option \"%1\" is not one that is passed on to PostgreSQL.")
                         .arg(key);
            return std::nullopt;
        }
    }
    // The options are kept in the ";"-separated form that setConnectOptions() takes, e.g.
    // "sslmode=require;application_name=x".
    target.connectOptions = options.join(QLatin1Char(';'));
    return target;
}

} // namespace

QString DatabaseTarget::describe() const
{
    if (kind == Kind::SQLite)
        return QDir::toNativeSeparators(sqlitePath);
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    QUrlQuery query;
    // A host starting with "/" is a socket folder, which a URL's host part cannot hold, so it goes
    // back into the query as ?host=.
    if (host.startsWith(QLatin1Char('/')))
        query.addQueryItem(QStringLiteral("host"), host);
    else
        url.setHost(host);
    if (!user.isEmpty())
        url.setUserName(user);
    url.setPort(port);
    url.setPath(QLatin1Char('/') + database);
    // Each option is split at its first "=" back into a query item, which undoes the join in
    // parsePostgresUrl().
    for (const QString& option : connectOptions.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        query.addQueryItem(option.section(QLatin1Char('='), 0, 0),
                           option.section(QLatin1Char('='), 1));
    url.setQuery(query);
    return url.toString();
}

std::optional<DatabaseTarget> parseDatabaseTarget(const QString& text, QString* error)
{
    if (text.startsWith(QLatin1String("postgresql://")) ||
        text.startsWith(QLatin1String("postgres://")))
        return parsePostgresUrl(text, error);
    QString path = text;
    // "sqlite:" is seven characters long; "sqlite:" on its own leaves an empty path, which is
    // refused below.
    if (path.startsWith(QLatin1String("sqlite:")))
        path = path.mid(7);
    if (path.isEmpty()) {
        *error = DatabaseTarget::tr("No database was named.");
        return std::nullopt;
    }
    DatabaseTarget target;
    // The path is made absolute against the current folder at this point, with "." and ".."
    // removed, so a later change of folder does not move the database.
    target.sqlitePath = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    return target;
}

QSqlDatabase addDatabaseConnection(const DatabaseTarget& target, const QString& connectionName)
{
    if (target.kind == DatabaseTarget::Kind::SQLite) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(target.sqlitePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kSqliteBusyTimeoutMs));
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    // An empty host, an empty user and a port that is not positive all stay unset, which leaves
    // them to libpq's defaults.
    if (!target.host.isEmpty())
        db.setHostName(target.host);
    if (target.port > 0)
        db.setPort(target.port);
    db.setDatabaseName(target.database);
    if (!target.user.isEmpty())
        db.setUserName(target.user);
    // A server that does not answer is given up on after a few seconds rather than waited for.
    QString options = target.connectOptions;
    // A connect_timeout the teacher gave is kept. The default is put in front with its own ";",
    // which also works when there are no other options.
    if (!options.contains(QLatin1String("connect_timeout=")))
        options = QStringLiteral("connect_timeout=%1;").arg(kConnectTimeoutSeconds) + options;
    db.setConnectOptions(options);
    return db;
}

DatabaseTarget defaultDatabaseTarget()
{
    DatabaseTarget target;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    target.sqlitePath = QDir(folder).filePath(QStringLiteral("marklo.sqlite"));
    return target;
}

} // namespace tallimo::store
