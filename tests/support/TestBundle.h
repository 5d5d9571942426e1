#pragma once

#include <QString>
#include <QStringList>

namespace tallimo::test {

// The bundle the build assembled ("…/Vumo Tallimo.app"), passed to every test by CTest.
QString builtBundleDir();

// The languages besides English that the build makes catalogues, help pages and picture stores
// for ("de", "pt_BR"), as the build lists them.
QStringList builtLanguages();

// Points the program's resource lookup at the built bundle, as if the test ran from inside it.
void useBuiltBundle();

} // namespace tallimo::test
