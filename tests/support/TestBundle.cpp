#include "TestBundle.h"

#include "platform/BundlePaths.h"

#include <QtTest>

namespace tallimo::test {

QString builtBundleDir()
{
    const QString dir = qEnvironmentVariable("TALLIMO_TEST_BUNDLE");
    if (dir.isEmpty())
        qFatal("TALLIMO_TEST_BUNDLE is not set; run the tests through ctest");
    return dir;
}

QStringList builtLanguages()
{
    return QStringLiteral(TALLIMO_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void useBuiltBundle()
{
    BundlePaths::setExecutableDir(builtBundleDir() + QStringLiteral("/Contents/MacOS"));
}

} // namespace tallimo::test
