/*
 * Defines the marklo.board category; messages below info level are off unless enabled.
 */
#include "BoardLog.h"

namespace tallimo::marklo {

Q_LOGGING_CATEGORY(lcBoard, "marklo.board", QtInfoMsg)

} // namespace tallimo::marklo
