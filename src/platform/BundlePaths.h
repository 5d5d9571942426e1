#pragma once

#include <QString>

namespace tallimo {

// The program's files are found from the executable's own location, never from the working
// directory:
//   <application folder>/Vumo Tallimo.app/Contents/MacOS/<executable>
//   <application folder>/Vumo Tallimo.app/Contents/Resources/<resources>
namespace BundlePaths {

inline constexpr auto kBundleName = "Vumo Tallimo.app";

// The folder holding the running executable. Tests may point it elsewhere.
QString executableDir();
void setExecutableDir(const QString& dir); // an empty dir restores the real one

// The executable folder's parent's child "Resources".
QString resourcesDir();
QString resource(const QString& fileName);

// The folder that holds the bundle.
QString applicationFolder();

} // namespace BundlePaths
} // namespace tallimo
