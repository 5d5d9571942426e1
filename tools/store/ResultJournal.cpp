/*
 * Keeps results that wait for the database in a journal of one JSON record per line, and rebuilds
 * the waiting set from it on open(). Each record is a number with either a whole result or a
 * "stored" note; replayed in order, a note cancels the result of its number. kFields maps each
 * journal key to a StoredResult member, and toJson/fromJson convert by the member's type. open()
 * must succeed before writes reach the file; flush() then makes them durable.
 */
#include "ResultJournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <variant>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tallimo::store {

namespace {

// Every field of a result that the journal keeps, by its key in a record: a field added to
// StoredResult is kept by adding its line here.
using Member = std::variant<QString StoredResult::*, int StoredResult::*, qint64 StoredResult::*,
                            QDateTime StoredResult::*>;
// One table drives both writing and reading, so every key stays paired with the same member both
// ways.
const std::pair<QLatin1String, Member> kFields[] = {
    {QLatin1String("pupil"), &StoredResult::pupilName},
    {QLatin1String("product"), &StoredResult::product},
    {QLatin1String("modeLine"), &StoredResult::modeLine},
    {QLatin1String("scoreLine"), &StoredResult::scoreLine},
    {QLatin1String("time"), &StoredResult::timeText},
    {QLatin1String("mode"), &StoredResult::mode},
    {QLatin1String("score"), &StoredResult::score},
    {QLatin1String("total"), &StoredResult::total},
    {QLatin1String("received"), &StoredResult::receivedUtc},
    {QLatin1String("sender"), &StoredResult::sender},
    {QLatin1String("classroom"), &StoredResult::classroom},
    {QLatin1String("lesson"), &StoredResult::lessonId},
    {QLatin1String("digest"), &StoredResult::reportDigest},
};

template <class... F> struct Overloaded : F... {
    using F::operator()...;
};
template <class... F> Overloaded(F...) -> Overloaded<F...>;

QJsonValue toJson(const StoredResult& result, const Member& member)
{
    return std::visit(
        Overloaded{[&](QString StoredResult::*m) { return QJsonValue(result.*m); },
                   [&](int StoredResult::*m) { return QJsonValue(result.*m); },
                   // As text: a JSON number cannot hold every 64-bit id.
                   [&](qint64 StoredResult::*m) { return QJsonValue(QString::number(result.*m)); },
                   [&](QDateTime StoredResult::*m) {
                       return QJsonValue((result.*m).toUTC().toString(Qt::ISODateWithMs));
                   }},
        member);
}

bool fromJson(const QJsonValue& value, StoredResult& result, const Member& member)
{
    return std::visit(
        Overloaded{[&](QString StoredResult::*m) {
                       // Each branch assigns first and then reports whether the JSON type fit; a
                       // missing key gives an undefined value and fails the check.
                       result.*m = value.toString();
                       return value.isString();
                   },
                   [&](int StoredResult::*m) {
                       result.*m = value.toInt();
                       // JSON numbers are doubles, so isDouble() is the check for an int field.
                       return value.isDouble();
                   },
                   [&](qint64 StoredResult::*m) {
                       bool ok = false;
                       // The 64-bit fields were written as text; one given as a JSON number fails
                       // here.
                       result.*m = value.toString().toLongLong(&ok);
                       return ok;
                   },
                   [&](QDateTime StoredResult::*m) {
                       result.*m =
                           QDateTime::fromString(value.toString(), Qt::ISODateWithMs).toUTC();
                       return (result.*m).isValid();
                   }},
        member);
}

} // namespace

QByteArray serializeJournalRecord(const JournalRecord& record)
{
    // For example {"n":"7","result":{...}} for a waiting result, or {"n":"7","stored":true} for a
    // note.
    QJsonObject object{{QStringLiteral("n"), QString::number(record.number)}};
    if (record.waiting) {
        QJsonObject fields;
        for (const auto& [key, member] : kFields)
            fields.insert(key, toJson(*record.waiting, member));
        object.insert(QStringLiteral("result"), fields);
    } else {
        object.insert(QStringLiteral("stored"), true);
    }
    // Compact JSON escapes line breaks inside strings, so each record takes exactly one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<JournalRecord> parseJournalRecord(const QByteArray& line)
{
    // A last line cut short has no newline and is dropped before parsing.
    if (!line.endsWith('\n'))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    JournalRecord record;
    bool ok = false;
    record.number = object.value(QStringLiteral("n")).toString().toLongLong(&ok);
    // Numbers start at 1, so zero or less marks a bad record.
    if (!ok || record.number <= 0)
        return std::nullopt;
    if (object.value(QStringLiteral("stored")).toBool())
        return record;
    const QJsonObject fields = object.value(QStringLiteral("result")).toObject();
    StoredResult result;
    // Every key must be present with its type; one bad field drops the whole record.
    for (const auto& [key, member] : kFields) {
        if (!fromJson(fields.value(key), result, member))
            return std::nullopt;
    }
    record.waiting = result;
    return record;
}

ResultJournal::~ResultJournal()
{
    flush();
}

bool ResultJournal::open(const QString& path)
{
    m_path = path;
    // The folder is made so that a first run can create the file; a file that does not exist yet
    // is simply not read.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile reading(path);
    if (reading.exists() && !reading.open(QIODevice::ReadOnly)) {
        m_lastError = tr("Cannot read the journal %1: %2").arg(path, reading.errorString());
        return false;
    }
    // Unreadable lines are skipped, and a note erases the result of its number, so only results
    // never noted stay waiting.
    while (reading.isOpen() && !reading.atEnd()) {
        const std::optional<JournalRecord> record = parseJournalRecord(reading.readLine());
        if (!record)
            continue;
        // Notes count too, so new numbers never repeat one already in the file.
        m_nextNumber = qMax(m_nextNumber, record->number + 1);
        if (record->waiting)
            m_waiting[record->number] = *record->waiting;
        else
            m_waiting.erase(record->number);
    }
    reading.close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        m_lastError = tr("Cannot write the journal %1: %2").arg(path, m_file.errorString());
        return false;
    }
    m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // With nothing waiting, no old line is needed and the file starts empty.
    if (m_waiting.empty())
        m_file.resize(0);
    return true;
}

bool ResultJournal::write(const QByteArray& line)
{
    if (!m_file.isOpen())
        return false;
    // One unbuffered write of a whole line: a crash leaves at most a last line cut short.
    if (m_file.write(line) != line.size()) {
        m_lastError = tr("Cannot write the journal %1: %2").arg(m_path, m_file.errorString());
        return false;
    }
    // flush() fsyncs only when something was written since the last sync.
    m_unflushed = true;
    return true;
}

qint64 ResultJournal::append(const StoredResult& result)
{
    // The result waits in memory even if its line cannot be written; lastError() then says why.
    const qint64 number = m_nextNumber++;
    m_waiting[number] = result;
    write(serializeJournalRecord({number, result}));
    return number;
}

void ResultJournal::noteStored(qint64 number)
{
    // A number that is not waiting, such as one already noted, changes nothing.
    if (m_waiting.erase(number) == 0)
        return;
    // When the last waiting result is stored, emptying the file takes the place of a note, and
    // flush() syncs the truncation; if resizing fails, the note is written instead.
    if (m_waiting.empty() && m_file.isOpen() && m_file.resize(0)) {
        m_unflushed = true;
        return;
    }
    write(serializeJournalRecord({number, std::nullopt}));
}

bool ResultJournal::flush()
{
    if (!m_file.isOpen() || !m_unflushed)
        return true;
    // Cleared before syncing, so a failed sync is reported once and retried only after another
    // write.
    m_unflushed = false;
#ifdef Q_OS_WIN
    const bool synced = ::_commit(m_file.handle()) == 0;
#else
    const bool synced = ::fsync(m_file.handle()) == 0;
#endif
    if (!synced)
        m_lastError = tr("Cannot write the journal %1 to the disk").arg(m_path);
    return synced;
}

QString defaultJournalPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("waiting-results.journal"));
}

} // namespace tallimo::store
