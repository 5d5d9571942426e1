#include "log/LogCategories.h"

namespace tallimo {

Q_LOGGING_CATEGORY(lcSound, "tallimo.sound")
Q_LOGGING_CATEGORY(lcNetwork, "tallimo.network")
Q_LOGGING_CATEGORY(lcStore, "tallimo.store")
Q_LOGGING_CATEGORY(lcHelp, "tallimo.help")
Q_LOGGING_CATEGORY(lcStartUp, "tallimo.startup")
// Which catalogue was chosen is for whoever turns debugging on, not for every start of a tool.
Q_LOGGING_CATEGORY(lcLanguage, "tallimo.language", QtInfoMsg)

} // namespace tallimo
