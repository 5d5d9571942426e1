#pragma once

#include "receiver/RepeatedDatagramFilter.h"
#include "receiver/ScoreReport.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QUdpSocket>

class QNetworkDatagram;

namespace tallimo {

// Receives the score reports sent to one program id's group on UDP port 5563, sharing the port
// with other programs on this host. Each well-formed report is emitted once, however often the
// network delivers it within a second; anything else that reaches the group is rejected with a
// reason. Datagrams for other groups on the same port are passed over in silence. It never
// prints, never quits and never blocks: it runs on the event loop of the thread it lives in.
class ScoreReportReceiver : public QObject {
    Q_OBJECT

public:
    explicit ScoreReportReceiver(QObject* parent = nullptr);

    // Binds the port and joins the group of the program id. On failure emits failed() and
    // returns false, receiving nothing. A second start first stops the first.
    bool start(const QString& programId);
    // Leaves the group and releases the port; nothing is emitted afterwards.
    void stop();

    bool isReceiving() const { return m_socket.state() == QAbstractSocket::BoundState; }
    QHostAddress group() const { return m_group; }
    qint64 reportsReceived() const { return m_reports; }
    qint64 datagramsRejected() const { return m_rejected; }
    qint64 repeatsDropped() const { return m_repeats; }
    // What the kernel granted the socket for datagrams not read yet, in bytes.
    int receiveBufferSize();

signals:
    void reportReceived(const tallimo::ScoreReport& report);
    // reason: a few words for the teacher on what was wrong; bytes: the datagram's size (a
    // datagram larger than a report can be is counted only to just past that size).
    void datagramRejected(const QString& reason, const QHostAddress& sender, qint64 bytes);
    void failed(const QString& message);

private:
    void receivePending();
    void handleDatagram(const QNetworkDatagram& datagram);

    QUdpSocket m_socket;
    QHostAddress m_group;
    RepeatedDatagramFilter m_repeatFilter;
    QElapsedTimer m_clock;
    qint64 m_reports = 0;
    qint64 m_rejected = 0;
    qint64 m_repeats = 0;
};

} // namespace tallimo
