#include "StoreQueue.h"

#include "StoreLog.h"
#include "StoreWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTimer>

namespace tallimo::store {

namespace {

// How long closing waits for the storing thread to finish the result in hand.
constexpr unsigned long kFinishMs = 3000;
// How long the storing thread may take over one result before the database counts as not
// answering.
constexpr int kUnansweredMs = 5000;
// Further journals, when other programs of this user hold the first.
constexpr int kJournalsTried = 20;

} // namespace

StoreQueue::StoreQueue(QObject* parent)
    : QObject(parent), m_thread(new QThread), m_worker(new StoreWorker)
{
    qRegisterMetaType<StoredResult>();
    qRegisterMetaType<StoreStatus>();
    qRegisterMetaType<StoreStatus::State>();
    qRegisterMetaType<std::vector<StoredResult>>();
    qRegisterMetaType<std::function<void()>>();
    m_thread->setObjectName(QStringLiteral("marklo-store"));
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &StoreWorker::stored, this, &StoreQueue::takeStored);
    connect(m_worker, &StoreWorker::connectionChanged, this, &StoreQueue::takeConnection);
    connect(m_worker, &StoreWorker::jobDone, this, &StoreQueue::takeReply);
    connect(m_worker, &StoreWorker::databaseChanged, this, [this] {
        if (m_targetsPending == 0)
            emit databaseChanged();
    });
    connect(m_worker, &StoreWorker::targetTaken, this, [this] { --m_targetsPending; });
    connect(m_worker, &StoreWorker::resultsRead, this,
            [this](const std::vector<StoredResult>& results) {
                // Read from the database before the last start(): not the one shown now.
                if (m_targetsPending == 0)
                    emit resultsRead(results);
            });
    m_thread->start();
    m_progressCheck.setInterval(1000);
    connect(&m_progressCheck, &QTimer::timeout, this, &StoreQueue::checkProgress);
    m_progressCheck.start();
    m_sinceProgress.start();
}

StoreQueue::~StoreQueue()
{
    // Whoever listens may be half gone by now; the journal still takes the notes.
    blockSignals(true);
    m_thread->quit();
    const bool finished = m_thread->wait(kFinishMs);
    // What the thread stored since this thread's event loop last turned: noted now, or the next
    // start would store it again.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_journal.flush();
    if (finished) {
        delete m_thread;
        return;
    }
    // Blocked on a hung server: the thread ends with the process, and what it held is still in
    // the journal. A running QThread must not be destroyed, so it is left behind.
    qCWarning(lcResults).noquote()
        << "the database did not answer; leaving" << m_journal.waiting().size()
        << "results in the journal" << m_journal.path();
}

bool StoreQueue::openJournal(const QString& path)
{
    const QFileInfo info(path);
    QDir().mkpath(info.absolutePath());
    for (int i = 1; i <= kJournalsTried; ++i) {
        const QString candidate =
            i == 1 ? path
                   : info.dir().filePath(info.completeBaseName() + QStringLiteral("-%1.").arg(i) +
                                         info.suffix());
        auto lock = std::make_unique<QLockFile>(candidate + QStringLiteral(".lock"));
        lock->setStaleLockTime(0);
        if (!lock->tryLock()) {
            if (lock->error() == QLockFile::LockFailedError)
                continue;
            m_lastError = tr("Cannot write the journal %1").arg(candidate);
            qCWarning(lcResults).noquote() << m_lastError;
            return false;
        }
        if (!m_journal.open(candidate)) {
            m_lastError = m_journal.lastError();
            qCWarning(lcResults).noquote() << m_lastError;
            return false;
        }
        if (i > 1)
            qCWarning(lcResults).noquote()
                << "the journal" << path << "is held by another program; using" << candidate;
        if (!m_journal.waiting().empty())
            qCWarning(lcResults).noquote() << "taking up" << m_journal.waiting().size()
                                           << "results that waited in the journal" << candidate;
        m_journalLock = std::move(lock);
        for (const auto& [number, result] : m_journal.waiting())
            QMetaObject::invokeMethod(
                m_worker, [worker = m_worker, number, result] { worker->store(number, result); });
        updateStatus();
        return true;
    }
    m_lastError = tr("Every journal next to %1 is in use by another program.").arg(path);
    qCWarning(lcResults).noquote() << m_lastError;
    return false;
}

void StoreQueue::start(const DatabaseTarget& target)
{
    ++m_targetsPending;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, target] {
        worker->setTarget(target);
        emit worker->targetTaken();
    });
}

void StoreQueue::enqueue(const StoredResult& result)
{
    const qint64 number = m_journal.append(result);
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, number, result] { worker->store(number, result); });
    // One fsync for whatever arrives in this turn of the event loop.
    if (!m_flushPending) {
        m_flushPending = true;
        QTimer::singleShot(0, this, &StoreQueue::flushJournal);
    }
    updateStatus();
}

void StoreQueue::readAfter(qint64 id)
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, id] { worker->readAfter(id); });
}

void StoreQueue::submit(StoreJob job)
{
    ++m_jobsWaiting;
    emit jobsWaitingChanged(m_jobsWaiting);
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, job = std::move(job)]() mutable {
        worker->runJob(std::move(job));
    });
}

QString StoreQueue::lastErrorOf(const ResultStore& store)
{
    return store.lastError();
}

void StoreQueue::takeReply(const std::function<void()>& reply)
{
    --m_jobsWaiting;
    reply();
    emit jobsWaitingChanged(m_jobsWaiting);
}

int StoreQueue::retryDelayMs(int failures)
{
    constexpr int kFirstMs = 1000;
    // Short: results that waited through an outage are stored within seconds of its end.
    constexpr int kLongestMs = 4000;
    int delay = kFirstMs;
    for (int i = 1; i < failures && delay < kLongestMs; ++i)
        delay *= 2;
    return qMin(delay, kLongestMs);
}

void StoreQueue::flushJournal()
{
    m_flushPending = false;
    if (!m_journal.flush())
        m_lastError = m_journal.lastError();
}

void StoreQueue::takeStored(qint64 number, const StoredResult& result)
{
    m_journal.noteStored(number);
    if (!m_flushPending) {
        m_flushPending = true;
        QTimer::singleShot(0, this, &StoreQueue::flushJournal);
    }
    m_connection = StoreStatus::State::Stored;
    m_reason.clear();
    m_sinceProgress.start();
    emit stored(result);
    updateStatus();
}

void StoreQueue::takeConnection(StoreStatus::State state, const QString& reason, int retryInSeconds)
{
    m_connection = state;
    m_reason = reason;
    m_retryInSeconds = retryInSeconds;
    m_sinceProgress.start();
    updateStatus();
}

void StoreQueue::checkProgress()
{
    if (waitingCount() == 0) {
        m_sinceProgress.start();
        return;
    }
    const bool stalled = m_connection == StoreStatus::State::Stored ||
                         m_connection == StoreStatus::State::Unanswered;
    if (stalled && m_sinceProgress.elapsed() > kUnansweredMs) {
        if (m_connection != StoreStatus::State::Unanswered)
            qCWarning(lcResults).noquote()
                << "the database has not answered for" << m_sinceProgress.elapsed() << "ms while"
                << waitingCount() << "results wait";
        m_connection = StoreStatus::State::Unanswered;
        m_reason = tr("no answer for %1 s").arg(m_sinceProgress.elapsed() / 1000);
        updateStatus();
    }
}

void StoreQueue::updateStatus()
{
    StoreStatus status;
    status.waiting = waitingCount();
    if (m_connection != StoreStatus::State::Stored) {
        status.state = m_connection;
        status.reason = m_reason;
        status.retryInSeconds = m_retryInSeconds;
    } else {
        status.state =
            status.waiting > 0 ? StoreStatus::State::Waiting : StoreStatus::State::Stored;
    }
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(m_status);
}

} // namespace tallimo::store
