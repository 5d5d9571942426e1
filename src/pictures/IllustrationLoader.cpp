#include "pictures/IllustrationLoader.h"

#include "pictures/PictureForScreen.h"
#include "pictures/PictureStore.h"
#include "platform/BundlePaths.h"
#include "platform/Languages.h"
#include "platform/ResourceNames.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

namespace tallimo {
namespace {
bool isFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

LoadedIllustration decoded(const QByteArray& png, const QString& description, qreal screenScale)
{
    // PNG only, so Qt does not load every image plugin to probe the bytes.
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    QImage picture = readForScreen(reader, screenScale);
    // A stored picture that does not decode is as damaged as a missing one.
    if (picture.isNull())
        return IllustrationError::PictureMissing;
    // The store holds the English words; the catalogue has them under this context.
    return {std::move(picture), QCoreApplication::translate("IllustrationDescription",
                                                            description.toUtf8().constData())};
}

// The picture from the store of the program's language (Resources/de/ProgramResources), which
// holds only the pictures with words in them. Nothing when the program speaks English or the
// store lacks the picture, is missing or damaged: the English picture is then shown.
std::optional<LoadedIllustration> inProgramsLanguage(const QString& resources, std::int32_t id,
                                                     qreal screenScale)
{
    const QString language = Languages::current();
    if (language == QLatin1String("en"))
        return std::nullopt;
    const QString store = resources + QLatin1Char('/') + language + QLatin1Char('/') +
                          QLatin1String(ResourceNames::kPictureStore);
    if (!QFileInfo(store).isFile())
        return std::nullopt;
    const PictureLookup lookup = readPicture(store, id);
    if (lookup.status != PictureLookup::Status::Found)
        return std::nullopt;
    LoadedIllustration loaded = decoded(lookup.png, lookup.description, screenScale);
    if (!loaded.ok())
        return std::nullopt;
    return loaded;
}
} // namespace

LoadedIllustration loadIllustration(std::int32_t id)
{
    return loadIllustration(BundlePaths::applicationFolder(), id, qGuiApp->devicePixelRatio());
}

LoadedIllustration loadIllustration(const QString& applicationFolder, std::int32_t id,
                                    qreal screenScale)
{
    const QString bundle = applicationFolder + QLatin1Char('/') + BundlePaths::kBundleName;
    if (!isFolder(bundle))
        return IllustrationError::BundleRenamed;
    const QString contents = bundle + QStringLiteral("/Contents");
    if (!isFolder(contents))
        return IllustrationError::ContentsMissing;
    const QString resources = contents + QStringLiteral("/Resources");
    if (!isFolder(resources))
        return IllustrationError::ResourcesMissing;
    // A folder that cannot be searched yields no item for any of its children.
    const QFileInfo resourcesInfo(resources);
    if (!resourcesInfo.isExecutable() || !resourcesInfo.isReadable())
        return IllustrationError::ResourcesUnsearchable;
    const QString store =
        resources + QLatin1Char('/') + QLatin1String(ResourceNames::kPictureStore);
    if (!QFileInfo::exists(store))
        return IllustrationError::StoreMissing;

    const PictureLookup lookup = readPicture(store, id);
    switch (lookup.status) {
    case PictureLookup::Status::Found:
        // The English store is checked first, so that its damage shows in every language.
        if (std::optional<LoadedIllustration> translated =
                inProgramsLanguage(resources, id, screenScale))
            return std::move(*translated);
        return decoded(lookup.png, lookup.description, screenScale);
    case PictureLookup::Status::MissingPicture:
        return IllustrationError::PictureMissing;
    case PictureLookup::Status::NotAStore:
        break;
    }
    return IllustrationError::StoreDamaged;
}

QString illustrationErrorMessage(IllustrationError error)
{
    const char* text = nullptr;
    switch (error) {
    case IllustrationError::BundleRenamed:
        text = QT_TRANSLATE_NOOP("IllustrationLoader", "Program has been renamed.  Error. [%1]");
        break;
    case IllustrationError::ContentsMissing:
    case IllustrationError::ResourcesMissing:
    case IllustrationError::ResourcesUnsearchable:
        text = QT_TRANSLATE_NOOP("IllustrationLoader", "Program resources damaged. [%1]");
        break;
    case IllustrationError::StoreDamaged:
    case IllustrationError::StoreMissing:
    case IllustrationError::PictureMissing:
        text = QT_TRANSLATE_NOOP("IllustrationLoader",
                                 "ProgramResources file missing or damaged.  [%1]");
        break;
    }
    return QCoreApplication::translate("IllustrationLoader", text).arg(static_cast<int>(error));
}

} // namespace tallimo
