#pragma once

#include "DatabaseTarget.h"
#include "ResultStore.h"
#include "StoreQueue.h"

#include <QObject>
#include <QTimer>
#include <deque>
#include <memory>

namespace tallimo::store {

// The storing thread's side of StoreQueue: one connection, made and used on this thread only.
class StoreWorker : public QObject {
    Q_OBJECT
public:
    StoreWorker();
    ~StoreWorker() override;

    void setTarget(const tallimo::store::DatabaseTarget& target);
    void store(qint64 number, const tallimo::store::StoredResult& result);
    void readAfter(qint64 id);
    void runJob(tallimo::store::StoreJob job);

signals:
    void jobDone(const std::function<void()>& reply);
    // Another connection (another Marklo, the collector) changed the database.
    void databaseChanged();
    void targetTaken();
    void stored(qint64 number, const tallimo::store::StoredResult& result);
    void connectionChanged(tallimo::store::StoreStatus::State state, const QString& reason,
                           int retryInSeconds);
    void resultsRead(const std::vector<tallimo::store::StoredResult>& results);

private:
    void storeNext();
    bool connect();
    void failed(tallimo::store::StoreStatus::State state, const QString& reason);
    // A new connection; the reason when there is none.
    QString reconnect();
    void watchChanges();
    void checkDataVersion();

    std::optional<DatabaseTarget> m_target;
    std::unique_ptr<ResultStore> m_store;
    std::deque<std::pair<qint64, StoredResult>> m_waiting;
    // Children, so that they move to the storing thread with the worker.
    QTimer m_nextTimer{this};
    QTimer m_retryTimer{this};
    // SQLite tells other connections' commits by its data_version, read once a second.
    QTimer m_versionTimer{this};
    qint64 m_dataVersion = -1;
    int m_failures = 0;
    bool m_refusedOnce = false;
};

} // namespace tallimo::store
