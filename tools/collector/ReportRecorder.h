#pragma once

#include "DatabaseTarget.h"
#include "ResultStore.h"
#include "receiver/ScoreReport.h"

#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <memory>

namespace tallimo::collector {

using marklo::DatabaseTarget;
using marklo::ResultStore;
using marklo::StoredResult;

// What the collector does with each report: stores it in the database (when one is given), in
// its own transaction, and only then prints it as a CSV line and appends it to the CSV file.
// Reports wait in a queue and are handled one per turn of the event loop, so that a slow commit
// never keeps the socket from being read. A report the database does not take is printed all
// the same, with the error on the error stream, and stored once the database takes it again.
class ReportRecorder : public QObject {
    Q_OBJECT

public:
    ReportRecorder(std::FILE* out, std::FILE* err, QObject* parent = nullptr);
    ~ReportRecorder() override;

    // Appends every report to this CSV file too, with a header line when the file is new.
    bool openCsvFile(const QString& path);
    // Stores every report in this database, as coming from this classroom. False, with the
    // reason on the error stream, when it cannot be opened or brought up to date.
    bool openDatabase(const DatabaseTarget& target, const QString& classroom);

    void record(const ScoreReport& report);
    // Stores and prints every report still waiting in the queue, and tries the database once
    // more for those it refused.
    void finish();
    // Tries again to store the reports the database refused (a timer does so every few seconds).
    void retryUnstored();

    qint64 reportsPrinted() const { return m_printed; }
    qint64 resultsUnstored() const { return static_cast<qint64>(m_unstored.size()); }
    // Prints how many results could not be stored, if any.
    void printUnstoredSummary() const;

signals:
    void reportPrinted();

private:
    void handleNextWaiting();
    void handle(const ScoreReport& report);
    void print(const ScoreReport& report);
    void printError(const QString& message) const;

    std::FILE* m_out;
    std::FILE* m_err;
    QFile m_csvFile;
    std::unique_ptr<ResultStore> m_store;
    DatabaseTarget m_target;
    QString m_classroom;
    std::deque<ScoreReport> m_waiting;
    std::deque<StoredResult> m_unstored;
    QTimer m_nextTimer;
    QTimer m_retryTimer;
    qint64 m_printed = 0;
};

} // namespace tallimo::collector
