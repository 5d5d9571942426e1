#pragma once

#include "StoredResult.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <map>
#include <optional>

namespace tallimo::store {

// One line of the journal: a result that is waiting for the database, or the note that the
// result with this number has been stored.
struct JournalRecord {
    qint64 number = 0;
    std::optional<StoredResult> waiting; // absent for a "stored" note
};

QByteArray serializeJournalRecord(const JournalRecord& record);
// Nothing for a line that is not a whole record (the last line after a power cut).
std::optional<JournalRecord> parseJournalRecord(const QByteArray& line);

// The results received but not yet stored, kept in an append-only file so that a crash, a power
// cut or closing during an outage loses none of them. Each result is appended when it arrives and
// followed by a note once the database has it; when nothing waits, the file is emptied.
class ResultJournal {
    Q_DECLARE_TR_FUNCTIONS(ResultJournal)
public:
    ResultJournal() = default;
    ~ResultJournal();
    ResultJournal(const ResultJournal&) = delete;
    ResultJournal& operator=(const ResultJournal&) = delete;

    // Opens (or creates) the file and reads what still waits in it, oldest first.
    bool open(const QString& path);
    QString path() const { return m_path; }
    QString lastError() const { return m_lastError; }

    // Appends a waiting result; its number is how storing it is noted later. Written at once;
    // flush() makes it durable (one fsync for a whole burst).
    qint64 append(const StoredResult& result);
    void noteStored(qint64 number);
    bool flush();

    const std::map<qint64, StoredResult>& waiting() const { return m_waiting; }

private:
    bool write(const QByteArray& line);

    QString m_path;
    QFile m_file;
    qint64 m_nextNumber = 1;
    bool m_unflushed = false;
    std::map<qint64, StoredResult> m_waiting;
    QString m_lastError;
};

// The journal's usual place: next to the default database in this user's data folder.
QString defaultJournalPath();

} // namespace tallimo::store
