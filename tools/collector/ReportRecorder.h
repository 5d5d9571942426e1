#pragma once

#include "DatabaseTarget.h"
#include "ResultJournal.h"
#include "ResultStore.h"
#include "StoreQueue.h"
#include "receiver/ScoreReport.h"

#include <QFile>
#include <QObject>
#include <QString>
#include <cstdio>
#include <deque>
#include <memory>

namespace tallimo::collector {

using store::DatabaseTarget;
using store::ResultStore;
using store::StoredResult;

// What the collector does with each report: stores it in the database (when one is given)
// through the store queue, in its own transaction, and only then prints it as a CSV line and
// appends it to the CSV file. While the database cannot be reached or refuses the results they
// are printed all the same and kept in the queue's journal until the database takes them, at the
// next start if need be. Every change in how storing stands goes to the error stream.
class ReportRecorder : public QObject {
    Q_OBJECT

public:
    ReportRecorder(std::FILE* out, std::FILE* err, QObject* parent = nullptr);
    ~ReportRecorder() override;

    // Appends every report to this CSV file too, with a header line when the file is new.
    bool openCsvFile(const QString& path);
    // Stores every report in this database, as coming from this classroom, keeping those that
    // wait in the journal at journalPath. False, with the reason on the error stream, when the
    // database cannot be opened or brought up to date, or the journal cannot be written.
    bool openDatabase(const DatabaseTarget& target, const QString& classroom,
                      const QString& journalPath = store::defaultJournalPath());

    void record(const ScoreReport& report);
    // Gives the database a few seconds to take what waits while it answers, then prints every
    // report not printed yet (they stay in the journal).
    void finish();

    qint64 reportsPrinted() const { return m_printed; }
    qint64 resultsUnstored() const { return m_queue ? m_queue->waitingCount() : 0; }
    // Prints how many results could not be stored, if any.
    void printUnstoredSummary() const;

signals:
    void reportPrinted();

private:
    struct Pending {
        ScoreReport report;
        bool printed = false;
    };
    void takeStored();
    void takeStatus(const store::StoreStatus& status);
    void printUnprinted();
    void print(const ScoreReport& report);
    void printError(const QString& message) const;

    std::FILE* m_out;
    std::FILE* m_err;
    QFile m_csvFile;
    std::unique_ptr<store::StoreQueue> m_queue;
    DatabaseTarget m_target;
    QString m_classroom;
    // Reports in the queue, oldest first; those from an earlier run were printed by it.
    std::deque<Pending> m_pending;
    qint64 m_fromEarlierRun = 0;
    store::StoreStatus::State m_state = store::StoreStatus::State::Stored;
    qint64 m_mostWaiting = 0;
    qint64 m_printed = 0;
};

} // namespace tallimo::collector
