#pragma once

#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>

namespace tallimo::marklo {

// Joins the group of a program id on the score-report port and hands on every well-formed
// report once: the same datagram from the same sender within a second (one report arriving on
// two interfaces) is passed on only the first time.
class ReportReceiver : public QObject {
    Q_OBJECT
public:
    explicit ReportReceiver(QObject* parent = nullptr);

    bool start(const QString& programId, QString* error);
    void stop();
    QHostAddress group() const { return m_group; }

signals:
    void reportReceived(const QString& record, const QHostAddress& sender);
    void datagramRejected(const QString& reason, const QHostAddress& sender);

private:
    void receivePending();
    bool seenRecently(const QByteArray& datagram, const QHostAddress& sender);

    QUdpSocket m_socket;
    QHostAddress m_group;
    QHash<QByteArray, qint64> m_recent; // datagram and sender -> when it was last received (ms)
};

} // namespace tallimo::marklo
