#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace tallimo::marklo {

// Installs Marklo's texts in the first of the teacher's languages that Marklo speaks, built into
// the program as :/i18n/marklo_<language>.qm; English otherwise, with its singular and plural of
// counted things ("1 result", "2 results"). False when no catalogue could be installed; the
// texts then read "result(s)".
bool installMarkloTranslations(const QStringList& preferred = QLocale::system().uiLanguages());

} // namespace tallimo::marklo
