#pragma once

#include <QHostAddress>
#include <QString>

namespace tallimo {

// The IPv4 multicast group a group name (the program id) stands for. A name that is already
// a dotted multicast address (224.x.x.x to 239.x.x.x) is that address; any other name is
// hashed case-insensitively into 224.0.0.0/4. The collector relies on this exact hash.
QHostAddress groupAddress(const QString& groupName);

} // namespace tallimo
