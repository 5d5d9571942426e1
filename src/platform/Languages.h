#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace tallimo::Languages {

// Installs into the running application the catalogue "<name>_<language>.qm" from `folder` for
// the first of the user's `preferred` languages that has one, and Qt's own "qtbase_<language>.qm"
// beside it. English, the language the programs are written in, ends the search: a user who
// prefers English before German gets English. A language with a catalogue for another of its
// regions only gets that one ("pt_BR" for a user who prefers "pt-PT"). A preferred language with
// no catalogue, or with one that cannot be loaded, is passed over (the latter with a warning on
// tallimo.language); when none is left the program speaks English, with "<name>_en.qm" (its
// plural forms) when the folder holds one. Called again, it replaces what it installed before.
struct Installed {
    QString language;      // "de", "pt_BR", or "en" for English
    bool fromFile = false; // whether a catalogue of the program's was installed
};
Installed install(const QString& name, const QString& folder,
                  const QStringList& preferred = QLocale::system().uiLanguages());

// The language install() chose last: "en" until it is called.
QString current();

// The bundle's folder of the program's catalogues: Resources/translations.
QString bundleFolder();

} // namespace tallimo::Languages
