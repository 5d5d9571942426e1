#pragma once

#include <QString>

namespace tallimo::test {

// The bundle the build assembled ("…/Vumo Tallimo.app"), passed to every test by CTest.
QString builtBundleDir();

// Points the program's resource lookup at the built bundle, as if the test ran from inside it.
void useBuiltBundle();

} // namespace tallimo::test
