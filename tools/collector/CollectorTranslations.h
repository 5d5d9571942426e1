#pragma once

#include <QLocale>
#include <QStringList>

namespace tallimo::collector {

// Installs the collector's texts in the first of the user's languages that it speaks, built into
// the program as :/i18n/tallimo-collector_<language>.qm; English otherwise, with its singular and
// plural of counted things ("1 result", "2 results"). False when no catalogue could be installed.
bool installCollectorTranslations(const QStringList& preferred = QLocale::system().uiLanguages());

} // namespace tallimo::collector
