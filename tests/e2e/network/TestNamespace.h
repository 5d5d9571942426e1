#pragma once

#include <QByteArray>
#include <sys/stat.h>

namespace tallimo::test {

// The test script names the namespace it made (ip netns add) in TALLIMO_SENDER_NETNS; a program
// that sends runs only when it is inside exactly that namespace.
inline bool inTestNetworkNamespace()
{
    const QByteArray name = qgetenv("TALLIMO_SENDER_NETNS");
    if (name.isEmpty() || name.contains('/'))
        return false;
    struct stat made {};
    struct stat own {};
    return ::stat(("/run/netns/" + name).constData(), &made) == 0 &&
           ::stat("/proc/self/ns/net", &own) == 0 && made.st_dev == own.st_dev &&
           made.st_ino == own.st_ino;
}

} // namespace tallimo::test
