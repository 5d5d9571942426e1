#pragma once

#include "platform/PictureScale.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

namespace tallimo {

// Why an illustration could not be loaded; each value is the number the user sees.
enum class IllustrationError {
    BundleRenamed = 100,         // no "Vumo Tallimo.app" beside the executable's bundle
    ContentsMissing = 200,       // the bundle has no "Contents"
    ResourcesMissing = 300,      // "Contents" has no "Resources"
    ResourcesUnsearchable = 400, // "Resources" cannot be searched
    StoreDamaged = 500,          // "ProgramResources" is no picture store of ours
    StoreMissing = 600,          // "Resources" holds no "ProgramResources"
    PictureMissing = 700,        // the store lacks the id, or its picture does not decode
};

// Either the picture, held at the screen's scale (see heldPictureScale), with its description in
// words, or why there is none.
class LoadedIllustration {
public:
    LoadedIllustration(QImage picture, QString description)
        : m_picture(std::move(picture)), m_description(std::move(description))
    {}
    LoadedIllustration(IllustrationError error) : m_error(error) {}

    bool ok() const { return !m_error; }
    const QImage& picture() const { return m_picture; }
    const QString& description() const { return m_description; }
    IllustrationError error() const { return *m_error; } // only when !ok()

private:
    QImage m_picture;
    QString m_description;
    std::optional<IllustrationError> m_error;
};

// Loads an illustration from the bundle's picture store, at the application's device pixel ratio.
// The store is looked up afresh and opened and closed on every call; nothing is cached and nothing
// is shown.
LoadedIllustration loadIllustration(std::int32_t id);

// The same from the bundle inside `applicationFolder`, the folder that holds "Vumo Tallimo.app",
// for a screen of `screenScale` device pixels per layout pixel.
LoadedIllustration loadIllustration(const QString& applicationFolder, std::int32_t id,
                                    qreal screenScale = kPictureScale);

// The message the user sees for an error, ending in its number.
QString illustrationErrorMessage(IllustrationError error);

} // namespace tallimo
