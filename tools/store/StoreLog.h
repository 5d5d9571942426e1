#pragma once

#include <QLoggingCategory>

namespace tallimo::store {

// tallimo.resultstore: where a result could be lost or delayed. Every retry, refusal, hung
// server and journal taken up is a warning.
Q_DECLARE_LOGGING_CATEGORY(lcResults)

} // namespace tallimo::store
