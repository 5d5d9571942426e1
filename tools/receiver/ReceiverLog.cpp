/*
 * Defines the tallimo.receiver logging category that the header declares.
 */
#include "ReceiverLog.h"

namespace tallimo {

Q_LOGGING_CATEGORY(lcReceiver, "tallimo.receiver")

} // namespace tallimo
