#pragma once

#include "ReportRecorder.h"
#include "receiver/ScoreReportReceiver.h"

#include <QObject>
#include <QString>
#include <optional>

namespace tallimo::collector {

// The command line's collector: prints each score report that arrives for one program id as a
// CSV line on standard output, optionally after storing it in a database and appending it to a
// file. Datagrams that are not reports are counted and explained on standard error.
class Collector : public QObject {
    Q_OBJECT

public:
    explicit Collector(QObject* parent = nullptr);

    ReportRecorder& recorder() { return m_recorder; }
    // Joins the group and starts receiving; false, with a message on standard error, if the
    // port cannot be bound or the group cannot be joined.
    bool start(const QString& programId);
    // Stops receiving after this many reports, and quits the event loop once they are printed.
    void stopAfter(qint64 reports) { m_stopAfter = reports; }

    qint64 reportsReceived() const { return m_receiver.reportsReceived(); }
    qint64 datagramsIgnored() const { return m_receiver.datagramsRejected(); }
    void printSummary() const;

private:
    void acceptReport(const ScoreReport& report);
    void reportRejected(const QString& reason, const QHostAddress& sender, qint64 bytes);

    ScoreReportReceiver m_receiver;
    ReportRecorder m_recorder{stdout, stderr};
    std::optional<qint64> m_stopAfter;
};

} // namespace tallimo::collector
