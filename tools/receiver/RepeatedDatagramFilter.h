#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <deque>

namespace tallimo {

// Recognises a datagram that arrives again, the same bytes from the same sender within a short
// time: a host on two networks, or a switch that floods, may hand one report over twice.
class RepeatedDatagramFilter {
public:
    static constexpr qint64 kDefaultWindowMs = 1000;
    // At most this many datagrams are remembered; a flood pushes out the oldest.
    static constexpr std::size_t kMaxRemembered = 1024;

    explicit RepeatedDatagramFilter(qint64 windowMs = kDefaultWindowMs) : m_windowMs(windowMs) {}

    // Whether this datagram is a repeat of one seen less than the window before nowMs (a
    // monotonic clock). A datagram that is not a repeat is remembered.
    bool isRepeat(const QByteArray& datagram, const QHostAddress& sender, quint16 senderPort,
                  qint64 nowMs);

private:
    struct Seen {
        QByteArray digest;
        QHostAddress sender;
        quint16 senderPort = 0;
        qint64 atMs = 0;
    };

    qint64 m_windowMs;
    std::deque<Seen> m_seen; // oldest first
};

} // namespace tallimo
