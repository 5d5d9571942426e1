#pragma once

#include <QLoggingCategory>

namespace tallimo {

// The program's log, one category per area. Warnings show by default; the README says how to
// turn on the rest (QT_LOGGING_RULES).
Q_DECLARE_LOGGING_CATEGORY(lcSound)    // tallimo.sound: the sound library and the audio device
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)  // tallimo.network: the score report's sending
Q_DECLARE_LOGGING_CATEGORY(lcStore)    // tallimo.store: the picture store
Q_DECLARE_LOGGING_CATEGORY(lcHelp)     // tallimo.help: the help pages
Q_DECLARE_LOGGING_CATEGORY(lcStartUp)  // tallimo.startup: the checks at start, the key file
Q_DECLARE_LOGGING_CATEGORY(lcLanguage) // tallimo.language: the catalogue of the chosen language

} // namespace tallimo
