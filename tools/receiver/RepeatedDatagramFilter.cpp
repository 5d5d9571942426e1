/*
 * Drops a datagram seen within the window. An entry matches only when its sender address, sender
 * port and SHA-256 digest all agree.
 */
#include "receiver/RepeatedDatagramFilter.h"

#include <QCryptographicHash>
#include <algorithm>

namespace tallimo {

bool RepeatedDatagramFilter::isRepeat(const QByteArray& datagram, const QHostAddress& sender,
                                      quint16 senderPort, qint64 nowMs)
{
    // Entries are appended in arrival order, so expired ones sit at the front. With a 1000 ms
    // window, an entry from 500 expires at 1500.
    while (!m_seen.empty() && nowMs - m_seen.front().atMs >= m_windowMs)
        m_seen.pop_front();
    // A digest keeps the memory small however large the datagrams are.
    const QByteArray digest = QCryptographicHash::hash(datagram, QCryptographicHash::Sha256);
    const bool repeat = std::any_of(m_seen.begin(), m_seen.end(), [&](const Seen& seen) {
        return seen.senderPort == senderPort && seen.sender == sender && seen.digest == digest;
    });
    // A repeat is not stored again, so the window runs from the first sighting.
    if (repeat)
        return true;
    // Once 1024 entries are held, the oldest is evicted even if it is still within the window.
    if (m_seen.size() >= kMaxRemembered)
        m_seen.pop_front();
    m_seen.push_back({digest, sender, senderPort, nowMs});
    return false;
}

} // namespace tallimo
