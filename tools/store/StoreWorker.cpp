#include "StoreWorker.h"

#include "StoreLog.h"

#include <QSqlDriver>
#include <QSqlQuery>

namespace tallimo::store {

StoreWorker::StoreWorker()
{
    m_nextTimer.setSingleShot(true);
    m_nextTimer.setInterval(0);
    QObject::connect(&m_nextTimer, &QTimer::timeout, this, &StoreWorker::storeNext);
    m_retryTimer.setSingleShot(true);
    QObject::connect(&m_retryTimer, &QTimer::timeout, this, &StoreWorker::storeNext);
    m_versionTimer.setInterval(1000);
    QObject::connect(&m_versionTimer, &QTimer::timeout, this, &StoreWorker::checkDataVersion);
}

StoreWorker::~StoreWorker() = default;

void StoreWorker::setTarget(const DatabaseTarget& target)
{
    m_target = target;
    m_store.reset();
    m_failures = 0;
    m_retryTimer.stop();
    connect();
    if (!m_waiting.empty() && !m_retryTimer.isActive())
        m_nextTimer.start();
}

bool StoreWorker::connect()
{
    if (m_store)
        return true;
    if (!m_target)
        return false;
    auto store = std::make_unique<ResultStore>();
    if (!store->open(*m_target)) {
        m_refusedOnce = false;
        failed(StoreStatus::State::Reconnecting, store->lastError());
        return false;
    }
    m_store = std::move(store);
    watchChanges();
    emit connectionChanged(StoreStatus::State::Stored, {}, 0);
    return true;
}

void StoreWorker::watchChanges()
{
    if (m_store->isPostgres()) {
        QSqlDriver* driver = m_store->database().driver();
        QObject::connect(driver, &QSqlDriver::notification, this,
                         [this](const QString&) { emit databaseChanged(); });
        if (!driver->subscribeToNotification(QString::fromLatin1(ResultStore::kChangeChannel)))
            qCWarning(lcResults).noquote() << "cannot listen for other programs' changes";
        // What changed while this thread had no connection.
        emit databaseChanged();
    } else {
        m_dataVersion = -1;
        checkDataVersion();
        m_versionTimer.start();
    }
}

void StoreWorker::checkDataVersion()
{
    if (!m_store || m_store->isPostgres())
        return;
    QSqlQuery query(m_store->database());
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next())
        return;
    const qint64 version = query.value(0).toLongLong();
    if (m_dataVersion >= 0 && version != m_dataVersion)
        emit databaseChanged();
    m_dataVersion = version;
}

QString StoreWorker::reconnect()
{
    m_store.reset();
    if (!m_target)
        return ResultStore::tr("The database is not open");
    auto store = std::make_unique<ResultStore>();
    if (!store->open(*m_target))
        return store->lastError();
    m_store = std::move(store);
    watchChanges();
    m_failures = 0;
    emit connectionChanged(StoreStatus::State::Stored, {}, 0);
    if (!m_waiting.empty()) {
        m_retryTimer.stop();
        m_nextTimer.start();
    }
    return {};
}

void StoreWorker::failed(StoreStatus::State state, const QString& reason)
{
    // A connection that failed once is not trusted again: the next try makes a new one.
    m_store.reset();
    ++m_failures;
    const int delayMs = StoreQueue::retryDelayMs(m_failures);
    qCWarning(lcResults).noquote()
        << (state == StoreStatus::State::Refused ? "refused:" : "failed:") << reason
        << "- trying again in" << delayMs << "ms";
    emit connectionChanged(state, reason, delayMs / 1000);
    m_retryTimer.start(delayMs);
}

void StoreWorker::store(qint64 number, const StoredResult& result)
{
    m_waiting.emplace_back(number, result);
    if (!m_retryTimer.isActive())
        m_nextTimer.start();
}

void StoreWorker::storeNext()
{
    // One result per turn of this thread's event loop, so a request to read comes in between.
    if (m_waiting.empty() || !connect())
        return;
    StoredResult result = m_waiting.front().second;
    if (!m_store->addResult(result)) {
        // A database that took a new connection and still refuses the result says no to it,
        // rather than being out of reach.
        const bool refused = m_refusedOnce;
        m_refusedOnce = true;
        failed(refused ? StoreStatus::State::Refused : StoreStatus::State::Reconnecting,
               m_store->lastError());
        return;
    }
    m_refusedOnce = false;
    m_failures = 0;
    const qint64 number = m_waiting.front().first;
    m_waiting.pop_front();
    emit stored(number, result);
    if (!m_waiting.empty())
        m_nextTimer.start();
}

void StoreWorker::runJob(StoreJob job)
{
    // A job asked for is tried at once, even while storing waits for its next try: the teacher
    // is told now whether the database answers.
    if (!m_store) {
        if (const QString error = reconnect(); !error.isEmpty()) {
            emit jobDone(job(nullptr, error));
            return;
        }
    }
    m_store->clearError();
    std::function<void()> reply = job(m_store.get(), {});
    // A connection the server dropped (it restarted) fails the job before anything was done:
    // the job runs once more on a new one.
    if (!m_store->lastError().isEmpty() && !m_store->answers() && reconnect().isEmpty())
        reply = job(m_store.get(), {});
    // A connection that failed a job is not trusted again; a refusal costs only a reconnection.
    if (m_store && !m_store->lastError().isEmpty()) {
        qCWarning(lcResults).noquote() << "a job failed:" << m_store->lastError();
        m_store.reset();
    }
    emit jobDone(reply);
}

void StoreWorker::readAfter(qint64 id)
{
    if (m_retryTimer.isActive() || !connect())
        return;
    const std::vector<StoredResult> found = m_store->results(id);
    if (!m_store->lastError().isEmpty())
        failed(StoreStatus::State::Reconnecting, m_store->lastError());
    else if (!found.empty())
        emit resultsRead(found);
}

} // namespace tallimo::store
