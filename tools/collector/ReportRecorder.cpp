#include "ReportRecorder.h"

#include "ResultFromRecord.h"
#include "TerminalText.h"
#include "receiver/CsvLine.h"

namespace tallimo::collector {

namespace {

// The file's header stays English: spreadsheets and scripts read the columns by these names.
const QStringList kCsvHeader = {QStringLiteral("Name"), QStringLiteral("Product"),
                                QStringLiteral("Skill level"), QStringLiteral("Score"),
                                QStringLiteral("Time and date")};

// How often results the database refused are tried again.
constexpr int kRetryMs = 3000;

// One of two whole phrases, so that a translation keeps its own word order.
QString results(qint64 n)
{
    return n == 1 ? ReportRecorder::tr("1 result") : ReportRecorder::tr("%1 results").arg(n);
}

} // namespace

ReportRecorder::ReportRecorder(std::FILE* out, std::FILE* err, QObject* parent)
    : QObject(parent), m_out(out), m_err(err)
{
    m_nextTimer.setSingleShot(true);
    m_nextTimer.setInterval(0);
    connect(&m_nextTimer, &QTimer::timeout, this, &ReportRecorder::handleNextWaiting);
    m_retryTimer.setInterval(kRetryMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &ReportRecorder::retryUnstored);
}

ReportRecorder::~ReportRecorder() = default;

void ReportRecorder::printError(const QString& message) const
{
    printLines(m_err, QStringLiteral("tallimo-collector: ") + message);
}

bool ReportRecorder::openCsvFile(const QString& path)
{
    m_csvFile.setFileName(path);
    if (!m_csvFile.open(QIODevice::WriteOnly | QIODevice::Append)) {
        printError(tr("cannot open %1: %2").arg(path, m_csvFile.errorString()));
        return false;
    }
    if (m_csvFile.size() == 0)
        m_csvFile.write((csvLine(kCsvHeader) + QLatin1String(kCsvLineEnding)).toUtf8());
    m_csvFile.flush();
    return true;
}

bool ReportRecorder::openDatabase(const DatabaseTarget& target, const QString& classroom)
{
    auto store = std::make_unique<ResultStore>();
    if (!store->open(target)) {
        printError(store->lastError());
        return false;
    }
    m_store = std::move(store);
    m_target = target;
    m_classroom = classroom;
    return true;
}

void ReportRecorder::record(const ScoreReport& report)
{
    m_waiting.push_back(report);
    m_nextTimer.start();
}

void ReportRecorder::handleNextWaiting()
{
    if (m_waiting.empty())
        return;
    const ScoreReport report = m_waiting.front();
    m_waiting.pop_front();
    handle(report);
    if (!m_waiting.empty())
        m_nextTimer.start();
}

void ReportRecorder::finish()
{
    m_nextTimer.stop();
    while (!m_waiting.empty()) {
        const ScoreReport report = m_waiting.front();
        m_waiting.pop_front();
        handle(report);
    }
    retryUnstored();
}

void ReportRecorder::handle(const ScoreReport& report)
{
    if (m_store) {
        StoredResult result = marklo::resultFromReport(report, m_classroom);
        // Once the database has refused a result, later ones queue up behind it, so that they
        // are stored in the order they came and a locked database is not waited for each time.
        if (!m_unstored.empty() || !m_store->addResult(result)) {
            if (m_unstored.empty())
                printError(tr("could not store a result in the database %1: %2\n"
                              "The results are still printed; they will be stored when the "
                              "database takes them again.")
                               .arg(m_target.describe(), m_store->lastError()));
            m_unstored.push_back(result);
            m_retryTimer.start();
        }
    }
    print(report);
}

void ReportRecorder::retryUnstored()
{
    if (m_unstored.empty()) {
        m_retryTimer.stop();
        return;
    }
    const auto before = m_unstored.size();
    bool reopened = false;
    while (!m_unstored.empty()) {
        if (m_store->addResult(m_unstored.front())) {
            m_unstored.pop_front();
            continue;
        }
        // A server that went away and came back needs a new connection.
        if (reopened || !m_store->open(m_target))
            break;
        reopened = true;
    }
    if (m_unstored.empty()) {
        m_retryTimer.stop();
        printError(tr("the database %1 took the %2 that had waited for it.")
                       .arg(m_target.describe(), results(static_cast<qint64>(before))));
    }
}

void ReportRecorder::printUnstoredSummary() const
{
    if (!m_unstored.empty())
        printError(tr("%1 could not be stored in the database %2: %3\n"
                      "They are in the output above.")
                       .arg(results(resultsUnstored()), m_target.describe(), m_store->lastError()));
}

void ReportRecorder::print(const ScoreReport& report)
{
    const ScoreRecordFields& fields = report.fields;
    const QString line = csvLine(
        {fields.name, fields.product, fields.modeLine, fields.scoreLine, fields.timeAndDate});
    // The terminal sees control characters escaped; the file keeps the record as it came.
    const QByteArray shown =
        (escapeControlCharacters(line) + QLatin1String(kCsvLineEnding)).toUtf8();
    std::fwrite(shown.constData(), 1, shown.size(), m_out);
    std::fflush(m_out);
    const QByteArray kept = (line + QLatin1String(kCsvLineEnding)).toUtf8();
    if (m_csvFile.isOpen() && (m_csvFile.write(kept) != kept.size() || !m_csvFile.flush()))
        printError(
            tr("could not append to %1: %2").arg(m_csvFile.fileName(), m_csvFile.errorString()));
    ++m_printed;
    emit reportPrinted();
}

} // namespace tallimo::collector
