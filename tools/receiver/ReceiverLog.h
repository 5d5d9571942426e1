#pragma once

#include <QLoggingCategory>

namespace tallimo {

// tallimo.receiver: the receiving socket. A failed bind or join and every dropped datagram are
// warnings.
Q_DECLARE_LOGGING_CATEGORY(lcReceiver)

} // namespace tallimo
