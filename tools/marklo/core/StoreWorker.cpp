#include "StoreWorker.h"

#include "ResultRetention.h"

namespace tallimo::marklo {

StoreWorker::StoreWorker()
{
    m_nextTimer.setSingleShot(true);
    m_nextTimer.setInterval(0);
    QObject::connect(&m_nextTimer, &QTimer::timeout, this, &StoreWorker::storeNext);
    m_retryTimer.setSingleShot(true);
    QObject::connect(&m_retryTimer, &QTimer::timeout, this, &StoreWorker::storeNext);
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
    emit connectionChanged(StoreStatus::State::Stored, {}, 0);
    return true;
}

void StoreWorker::failed(StoreStatus::State state, const QString& reason)
{
    // A connection that failed once is not trusted again: the next try makes a new one.
    m_store.reset();
    ++m_failures;
    const int delayMs = StoreQueue::retryDelayMs(m_failures);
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

void StoreWorker::removeBefore(const QDateTime& cutoffUtc)
{
    // Out of reach, it waits for the next day's turn.
    if (m_retryTimer.isActive() || !connect())
        return;
    QString error;
    const std::optional<qint64> removed = removeResultsReceivedBefore(*m_store, cutoffUtc, &error);
    if (!removed)
        failed(StoreStatus::State::Reconnecting, error);
    else
        emit oldResultsRemoved(*removed);
}

} // namespace tallimo::marklo
