#pragma once

#include "receiver/ScoreReportReceiver.h"

#include <QFile>
#include <QObject>
#include <QString>
#include <optional>

namespace tallimo::collector {

// The command line's collector: prints each score report that arrives for one program id as a
// CSV line on standard output and optionally appends it to a file. Datagrams that are not
// reports are counted and explained on standard error.
class Collector : public QObject {
    Q_OBJECT

public:
    explicit Collector(QObject* parent = nullptr);

    // Opens the file, joins the group and starts receiving; false, with a message on standard
    // error, if the file cannot be opened, the port cannot be bound or the group cannot be
    // joined.
    bool start(const QString& programId, const QString& appendTo);
    // Stops receiving and quits the event loop after this many reports.
    void stopAfter(qint64 reports) { m_stopAfter = reports; }

    qint64 reportsReceived() const { return m_receiver.reportsReceived(); }
    qint64 datagramsIgnored() const { return m_receiver.datagramsRejected(); }
    void printSummary() const;

private:
    void writeReport(const ScoreReport& report);
    void reportRejected(const QString& reason, const QHostAddress& sender, qint64 bytes);

    ScoreReportReceiver m_receiver;
    QFile m_output;
    std::optional<qint64> m_stopAfter;
};

} // namespace tallimo::collector
