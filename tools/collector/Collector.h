#pragma once

#include <QFile>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QUdpSocket>
#include <optional>

namespace tallimo::collector {

// Receives the score reports sent to one program id's group on port 5563, prints each record
// as a CSV line on standard output and optionally appends it to a file. Everything else that
// arrives is counted and reported on standard error.
class Collector : public QObject {
public:
    explicit Collector(QObject* parent = nullptr);

    // Joins the group and starts receiving; false, with a message on standard error, if the
    // port cannot be bound, the group cannot be joined or the file cannot be opened.
    bool start(const QString& programId, const QString& appendTo);
    // Quits the event loop after this many reports.
    void stopAfter(qint64 reports) { m_stopAfter = reports; }

    qint64 reportsReceived() const { return m_reports; }
    qint64 datagramsIgnored() const { return m_ignored; }
    void printSummary() const;

private:
    void receivePending();
    void handleDatagram(const QByteArray& datagram, const QHostAddress& sender);
    void writeRecord(const QString& record);

    QUdpSocket m_socket;
    QHostAddress m_group;
    QFile m_output;
    qint64 m_reports = 0;
    qint64 m_ignored = 0;
    std::optional<qint64> m_stopAfter;
};

} // namespace tallimo::collector
