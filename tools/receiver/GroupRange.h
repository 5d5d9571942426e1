#pragma once

#include <QHostAddress>

namespace tallimo {

// Parts of the multicast range that classroom networks treat specially.
enum class GroupRange {
    Ordinary,
    // 224.0.0.0/24, the local network control block: routers' and switches' own traffic.
    LocalNetworkControl,
    // 232.0.0.0/8, kept for source-specific multicast: switches that snoop IGMP and routers
    // may ignore the any-source joins that receivers of score reports make.
    SourceSpecific,
};

GroupRange groupRangeOf(const QHostAddress& group);

} // namespace tallimo
