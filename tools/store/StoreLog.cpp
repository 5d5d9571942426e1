/*
 * Defines the tallimo.resultstore logging category that the store's warnings are written to.
 */
#include "StoreLog.h"

namespace tallimo::store {

Q_LOGGING_CATEGORY(lcResults, "tallimo.resultstore")

} // namespace tallimo::store
