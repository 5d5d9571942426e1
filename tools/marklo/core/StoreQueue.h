#pragma once

#include "DatabaseTarget.h"
#include "ResultJournal.h"
#include "StoredResult.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

namespace tallimo::marklo {

class StoreWorker;

// Where storing stands, for the status line and the collector's error stream.
struct StoreStatus {
    enum class State {
        Stored,       // nothing waits
        Waiting,      // results wait their turn; the database answers
        Reconnecting, // the database cannot be reached; trying again with a new connection
        Refused,      // the database answers but does not take the results
        Unanswered,   // the database has not answered for a while (a hung server)
    };
    State state = State::Stored;
    qint64 waiting = 0;
    QString reason; // why it reconnects or was refused, or for how long it has not answered
    int retryInSeconds = 0;

    bool operator==(const StoreStatus&) const = default;
};

// Stores results in arrival order, each in its own transaction, on a thread of its own with its
// own connection, so that a slow, hung or absent database delays storing but never the caller's
// thread. A result is first appended to the journal, and leaves it once stored; whatever the
// journal still holds when the queue starts is stored first. After a failure the connection is
// dropped and a new one tried, waiting 1 s, then twice as long each time, up to 30 s.
class StoreQueue : public QObject {
    Q_OBJECT
public:
    explicit StoreQueue(QObject* parent = nullptr);
    // Gives the thread a moment to finish the result it is storing; a thread stuck on a hung
    // server is left to the end of the process (its result stays in the journal).
    ~StoreQueue() override;

    // Opens the journal (another program holding it means the next free one is used) and takes
    // up the results it still holds. False, with lastError(), when it cannot be written.
    bool openJournal(const QString& path);
    // Stores from now on into this database (a new connection, made on the storing thread).
    void start(const DatabaseTarget& target);
    void enqueue(const StoredResult& result);
    // Asks for the stored results with an id above this one; they come with resultsRead().
    void readAfter(qint64 id);
    // Removes the results and removed results received before the cutoff, on the storing thread;
    // oldResultsRemoved() tells how many went.
    void removeResultsBefore(const QDateTime& cutoffUtc);

    StoreStatus status() const { return m_status; }
    qint64 waitingCount() const { return static_cast<qint64>(m_journal.waiting().size()); }
    QString journalPath() const { return m_journal.path(); }
    QString lastError() const { return m_lastError; }

    // Backoff after the n-th failure in a row (n from 1): 1 s doubling to 30 s.
    static int retryDelayMs(int failures);

signals:
    void stored(const tallimo::marklo::StoredResult& result);
    void statusChanged(const tallimo::marklo::StoreStatus& status);
    void resultsRead(const std::vector<tallimo::marklo::StoredResult>& results);
    void oldResultsRemoved(qint64 count);

private:
    void takeStored(qint64 number, const StoredResult& result);
    void takeConnection(StoreStatus::State state, const QString& reason, int retryInSeconds);
    void updateStatus();
    void flushJournal();
    void checkProgress();

    QThread* m_thread;
    StoreWorker* m_worker;
    ResultJournal m_journal;
    std::unique_ptr<QLockFile> m_journalLock;
    bool m_flushPending = false;
    // Targets given to the storing thread that it has not taken yet.
    int m_targetsPending = 0;
    StoreStatus::State m_connection = StoreStatus::State::Stored;
    QString m_reason;
    int m_retryInSeconds = 0;
    // Since the storing thread last told of progress, while results waited.
    QElapsedTimer m_sinceProgress;
    QTimer m_progressCheck;
    StoreStatus m_status;
    QString m_lastError;
};

} // namespace tallimo::marklo

Q_DECLARE_METATYPE(tallimo::marklo::StoreStatus)
