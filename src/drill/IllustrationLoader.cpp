#include "drill/IllustrationLoader.h"

#include "platform/BundlePaths.h"
#include "platform/PictureStore.h"

#include <QDir>
#include <QFileInfo>

namespace tallimo {
namespace {
bool isFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}
} // namespace

IllustrationFetch fetchIllustration(const QString& applicationFolder, std::int32_t id)
{
    const QString bundle = applicationFolder + QLatin1Char('/') + BundlePaths::kBundleName;
    if (!isFolder(bundle))
        return {100, {}, {}};
    const QString contents = bundle + QStringLiteral("/Contents");
    if (!isFolder(contents))
        return {200, {}, {}};
    const QString resources = contents + QStringLiteral("/Resources");
    if (!isFolder(resources))
        return {300, {}, {}};
    // A folder that cannot be searched yields no item for any of its children.
    const QFileInfo resourcesInfo(resources);
    if (!resourcesInfo.isExecutable() || !resourcesInfo.isReadable())
        return {400, {}, {}};
    const QString store = resources + QStringLiteral("/ProgramResources");
    if (!QFileInfo::exists(store))
        return {600, {}, {}};

    PictureLookup lookup = readPicture(store, id);
    switch (lookup.status) {
    case PictureLookup::Status::Found:
        return {0, std::move(lookup.png), std::move(lookup.description)};
    case PictureLookup::Status::MissingPicture:
        return {700, {}, {}};
    case PictureLookup::Status::NotAStore:
        break;
    }
    return {500, {}, {}};
}

QString illustrationErrorMessage(int errorCode)
{
    switch (errorCode) {
    case 100:
        return QStringLiteral("Program has been renamed.  Error. [100]");
    case 200:
        return QStringLiteral("Program resources damaged. [200]");
    case 300:
        return QStringLiteral("Program resources damaged. [300]");
    case 400:
        return QStringLiteral("Program resources damaged. [400]");
    case 500:
        return QStringLiteral("ProgramResources file missing or damaged.  [500]");
    case 600:
        return QStringLiteral("ProgramResources file missing or damaged.  [600]");
    case 700:
        return QStringLiteral("ProgramResources file missing or damaged.  [700]");
    default:
        return {};
    }
}

} // namespace tallimo
