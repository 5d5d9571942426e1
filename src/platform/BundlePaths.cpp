#include "platform/BundlePaths.h"

#include <QCoreApplication>
#include <QDir>

namespace tallimo::BundlePaths {
namespace {
QString& overriddenExecutableDir()
{
    static QString dir;
    return dir;
}
} // namespace

QString executableDir()
{
    const QString& overridden = overriddenExecutableDir();
    return overridden.isEmpty() ? QCoreApplication::applicationDirPath() : overridden;
}

void setExecutableDir(const QString& dir)
{
    overriddenExecutableDir() = dir;
}

QString resourcesDir()
{
    return QDir::cleanPath(executableDir() + QStringLiteral("/../Resources"));
}

QString resource(const QString& fileName)
{
    return resourcesDir() + QLatin1Char('/') + fileName;
}

QString applicationFolder()
{
    return QDir::cleanPath(executableDir() + QStringLiteral("/../../.."));
}

} // namespace tallimo::BundlePaths
