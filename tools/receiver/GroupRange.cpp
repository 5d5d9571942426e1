/*
 * Sorts an IPv4 multicast group by its leading bits; any address that is not IPv4 counts as
 * Ordinary.
 */
#include "receiver/GroupRange.h"

namespace tallimo {

GroupRange groupRangeOf(const QHostAddress& group)
{
    bool isIPv4 = false;
    const quint32 address = group.toIPv4Address(&isIPv4);
    if (!isIPv4)
        return GroupRange::Ordinary;
    if ((address >> 8) == (224u << 16))
        return GroupRange::LocalNetworkControl;
    if ((address >> 24) == 232u)
        return GroupRange::SourceSpecific;
    return GroupRange::Ordinary;
}

} // namespace tallimo
