#pragma once

#include "DatabaseTarget.h"
#include "ResultJournal.h"
#include "StoreStatus.h"
#include "StoredResult.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tallimo::store {

class ResultStore;
class StoreWorker;

// A job for the storing thread: it gets the thread's connection (nullptr, with the reason, when
// the database cannot be reached) and gives back what is to run on the caller's thread then.
using StoreJob = std::function<std::function<void()>(ResultStore* store, const QString& error)>;

// Stores results in arrival order, each in its own transaction, on a thread of its own with its
// own connection, so that a slow, hung or absent database delays storing but never the caller's
// thread. A result is first appended to the journal, and leaves it once stored; whatever the
// journal still holds when the queue starts is stored first. After a failure the connection is
// dropped and a new one tried, waiting 1 s, then twice as long each time, up to 4 s.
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

    // Runs work(ResultStore&) on the storing thread, in turn with the results being stored, then
    // reply(value, error) on this thread: error is the database's reason when the work failed
    // or the database could not be reached (value is then the work's, or a default one). A
    // reply whose context is gone by then is dropped. Whatever the job leaves in lastError()
    // also drops the connection, so that the next job or result reconnects.
    template <typename Work, typename Reply> void run(QObject* context, Work work, Reply reply)
    {
        using Value = std::invoke_result_t<Work&, ResultStore&>;
        submit([work = std::move(work), reply = std::move(reply), guard = QPointer(context)](
                   ResultStore* store, const QString& error) mutable -> std::function<void()> {
            Value value{};
            QString why = error;
            if (store) {
                value = work(*store);
                why = lastErrorOf(*store);
            }
            return [value = std::move(value), why, reply = std::move(reply), guard]() mutable {
                if (guard)
                    reply(value, why);
            };
        });
    }
    // Jobs given and not yet answered.
    int jobsWaiting() const { return m_jobsWaiting; }

    StoreStatus status() const { return m_status; }
    qint64 waitingCount() const { return static_cast<qint64>(m_journal.waiting().size()); }
    QString journalPath() const { return m_journal.path(); }
    QString lastError() const { return m_lastError; }

    // Backoff after the n-th failure in a row (n from 1): 1 s doubling to 4 s.
    static int retryDelayMs(int failures);

signals:
    void stored(const tallimo::store::StoredResult& result);
    void statusChanged(const tallimo::store::StoreStatus& status);
    void resultsRead(const std::vector<tallimo::store::StoredResult>& results);
    void jobsWaitingChanged(int waiting);
    // Another program changed the database (PostgreSQL's NOTIFY, SQLite's data_version).
    void databaseChanged();

private:
    void submit(StoreJob job);
    static QString lastErrorOf(const ResultStore& store);
    void takeReply(const std::function<void()>& reply);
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
    int m_jobsWaiting = 0;
};

} // namespace tallimo::store
