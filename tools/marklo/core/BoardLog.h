#pragma once

#include <QLoggingCategory>

namespace tallimo::marklo {

// marklo.board: the database opened, collecting started, a job the database could not do; each
// result shown at debug level.
Q_DECLARE_LOGGING_CATEGORY(lcBoard)

} // namespace tallimo::marklo
