/*
 * Turns score reports into CSV lines on the output stream and, optionally, in an appended file and
 * a database. Without openDatabase, record() prints each report at once. With a database, each
 * report is enqueued in the StoreQueue and added to m_pending. Each stored signal then pops the
 * oldest pending report and prints it unless it was printed already. takeStatus follows the
 * queue's state, prints everything pending while storing fails, and reports each change once on
 * the error stream. finish() should run before exit so that the last reports get a short chance to
 * be stored and are then printed.
 */
#include "ReportRecorder.h"

#include "ResultFromRecord.h"
#include "TerminalText.h"
#include "receiver/CsvLine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <limits>

namespace tallimo::collector {

namespace {

// The file's header stays English: spreadsheets and scripts read the columns by these names.
const QStringList kCsvHeader = {QStringLiteral("Name"), QStringLiteral("Product"),
                                QStringLiteral("Skill level"), QStringLiteral("Score"),
                                QStringLiteral("Time and date")};

// How long finish() gives a database that answers to take what waits.
constexpr int kFinishMs = 5000;

// "1 result", "2 results", in the language's plural forms.
QString results(qint64 n)
{
    // Clamped because tr's %n takes an int.
    return ReportRecorder::tr(
        "%n result(s)", nullptr,
        static_cast<int>(std::min<qint64>(n, std::numeric_limits<int>::max())));
}

} // namespace

ReportRecorder::ReportRecorder(std::FILE* out, std::FILE* err, QObject* parent)
    : QObject(parent), m_out(out), m_err(err)
{}

ReportRecorder::~ReportRecorder() = default;

void ReportRecorder::printError(const QString& message) const
{
    printLines(m_err, QStringLiteral("tallimo-collector: ") + message);
}

bool ReportRecorder::openCsvFile(const QString& path)
{
    // Append mode keeps earlier records in the file.
    m_csvFile.setFileName(path);
    if (!m_csvFile.open(QIODevice::WriteOnly | QIODevice::Append)) {
        printError(tr("cannot open %1: %2").arg(path, m_csvFile.errorString()));
        return false;
    }
    // Size 0 means a new or empty file, so the header is written; the flush puts it on disk before
    // the first record arrives.
    if (m_csvFile.size() == 0)
        m_csvFile.write((csvLine(kCsvHeader) + QLatin1String(kCsvLineEnding)).toUtf8());
    m_csvFile.flush();
    return true;
}

bool ReportRecorder::openDatabase(const DatabaseTarget& target, const QString& classroom,
                                  const QString& journalPath)
{
    {
        // Checked here once, so that a wrong address or a newer schema stops the start.
        ResultStore store;
        // The store exists only inside this block, so its connection is closed again before the
        // queue opens its own through start().
        if (!store.open(target)) {
            printError(store.lastError());
            return false;
        }
    }
    // The queue is kept only once its journal opens, so any failure leaves m_queue null and
    // record() keeps printing directly.
    auto queue = std::make_unique<store::StoreQueue>();
    if (!queue->openJournal(journalPath)) {
        printError(queue->lastError());
        return false;
    }
    m_queue = std::move(queue);
    m_target = target;
    m_classroom = classroom;
    // Results left in the journal by an earlier run are already printed and have no entry in
    // m_pending. takeStored skips this many stored signals first.
    m_fromEarlierRun = m_queue->waitingCount();
    if (m_fromEarlierRun > 0)
        printError(tr("storing the %1 that waited in %2 when it last stopped.")
                       .arg(results(m_fromEarlierRun), m_queue->journalPath()));
    // Connected before start() so no stored or status signal from the queue is missed.
    connect(m_queue.get(), &store::StoreQueue::stored, this, &ReportRecorder::takeStored);
    connect(m_queue.get(), &store::StoreQueue::statusChanged, this, &ReportRecorder::takeStatus);
    m_queue->start(target);
    return true;
}

void ReportRecorder::record(const ScoreReport& report)
{
    if (!m_queue) {
        print(report);
        return;
    }
    // While the database answers, the report is not printed here; it is printed when its stored
    // signal arrives.
    m_queue->enqueue(store::resultFromReport(report, m_classroom));
    // m_pending follows queue order, so its front is the next report to be stored.
    m_pending.push_back({report});
    // While the database is away the reports are printed at once; they wait in the journal.
    if (m_state == store::StoreStatus::State::Reconnecting ||
        m_state == store::StoreStatus::State::Refused ||
        m_state == store::StoreStatus::State::Unanswered)
        printUnprinted();
}

void ReportRecorder::takeStored()
{
    if (m_fromEarlierRun > 0) {
        --m_fromEarlierRun;
        return;
    }
    if (m_pending.empty())
        return;
    // Copied before pop_front removes it.
    const Pending pending = m_pending.front();
    m_pending.pop_front();
    // A report printed while the database was away is stored now but not printed a second time.
    if (!pending.printed)
        print(pending.report);
}

void ReportRecorder::takeStatus(const store::StoreStatus& status)
{
    using State = store::StoreStatus::State;
    const State before = m_state;
    m_state = status.state;
    // Counts what waits from the moment the database failed until it took everything.
    if (status.state == State::Reconnecting || status.state == State::Refused ||
        status.state == State::Unanswered || m_mostWaiting > 0)
        m_mostWaiting = qMax(m_mostWaiting, status.waiting);
    // Repeated statuses in the same state only update the peak and print no message.
    if (status.state == before)
        return;
    if (status.state == State::Reconnecting) {
        printError(tr("could not store a result in the database %1: %2\n"
                      "The results are still printed and kept in %3; they will be stored when "
                      "the database takes them again (trying again in %4 s).")
                       .arg(m_target.describe(), status.reason, m_queue->journalPath())
                       .arg(status.retryInSeconds));
        printUnprinted();
    } else if (status.state == State::Refused) {
        printError(tr("the database %1 refuses the results: %2 (%3 waiting).")
                       .arg(m_target.describe(), status.reason, results(status.waiting)));
        printUnprinted();
    } else if (status.state == State::Unanswered) {
        printError(tr("the database %1 does not answer (%2); the results are still printed and "
                      "kept in %3 (%4 waiting).")
                       .arg(m_target.describe(), status.reason, m_queue->journalPath(),
                            results(status.waiting)));
        printUnprinted();
    } else if (status.state == State::Stored && m_mostWaiting > 0) {
        printError(tr("the database %1 took the %2 that had waited for it.")
                       .arg(m_target.describe(), results(m_mostWaiting)));
        m_mostWaiting = 0;
    }
}

void ReportRecorder::printUnprinted()
{
    // Prints oldest first, marking each report so that takeStored does not print it again.
    for (Pending& pending : m_pending) {
        if (!pending.printed) {
            pending.printed = true;
            print(pending.report);
        }
    }
}

void ReportRecorder::finish()
{
    // Without a database every report was already printed.
    if (!m_queue)
        return;
    QElapsedTimer waited;
    waited.start();
    // The loop ends when nothing waits, after kFinishMs, or as soon as the state leaves Waiting,
    // so a failing database does not hold up the exit. Each pass processes events for up to 50 ms
    // so that stored and status signals can arrive.
    while (m_queue->waitingCount() > 0 && waited.elapsed() < kFinishMs &&
           m_queue->status().state == store::StoreStatus::State::Waiting)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Whatever is still unstored is printed anyway and stays in the journal.
    printUnprinted();
}

void ReportRecorder::printUnstoredSummary() const
{
    if (resultsUnstored() > 0)
        printError(tr("%1 could not be stored in the database %2: %3\n"
                      "They are in the output above, and kept in %4 to be stored at the next "
                      "start.")
                       .arg(results(resultsUnstored()), m_target.describe(),
                            m_queue->status().reason, m_queue->journalPath()));
}

void ReportRecorder::print(const ScoreReport& report)
{
    const ScoreRecordFields& fields = report.fields;
    const QString line = csvLine(
        {fields.name, fields.product, fields.modeLine, fields.scoreLine, fields.timeAndDate});
    // The terminal sees control characters escaped; the file keeps the record as it came.
    const QByteArray shown =
        (escapeControlCharacters(line) + QLatin1String(kCsvLineEnding)).toUtf8();
    // Flushed for every record, so a pipe or reader sees each line at once.
    std::fwrite(shown.constData(), 1, shown.size(), m_out);
    std::fflush(m_out);
    const QByteArray kept = (line + QLatin1String(kCsvLineEnding)).toUtf8();
    // An append failure is reported, but the report still counts as printed.
    if (m_csvFile.isOpen() && (m_csvFile.write(kept) != kept.size() || !m_csvFile.flush()))
        printError(
            tr("could not append to %1: %2").arg(m_csvFile.fileName(), m_csvFile.errorString()));
    ++m_printed;
    // The Collector uses this signal to quit after its stopAfter limit.
    emit reportPrinted();
}

} // namespace tallimo::collector
