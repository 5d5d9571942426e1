// The group address of any program id is an IPv4 multicast address; a dotted multicast id is
// its own group; the address does not depend on letter case.
#include "address/GroupAddress.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString id =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QHostAddress group = tallimo::groupAddress(id);
    if (group.protocol() != QAbstractSocket::IPv4Protocol || !group.isMulticast())
        std::abort();
    if (tallimo::groupAddress(id.toUpper()) != group && id.toUpper().toLower() == id.toLower())
        std::abort();
    // An id that names a multicast address in plain dotted decimal is that address.
    const QHostAddress parsed(id);
    if (parsed.protocol() == QAbstractSocket::IPv4Protocol && parsed.isMulticast() &&
        id == parsed.toString() && group != parsed)
        std::abort();
    return 0;
}
