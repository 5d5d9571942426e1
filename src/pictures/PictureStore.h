#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <cstdint>

namespace tallimo {

// The illustrations live in one SQLite file, "ProgramResources": per illustration id a PNG and
// the words a screen reader says for it.
// The file carries its own application id, so a foreign or damaged file is told apart from ours.
inline constexpr std::int32_t kPictureStoreApplicationId = 0x56546c6d; // "VTlm"

struct PictureLookup {
    enum class Status {
        Found,         // png holds the picture
        NotAStore,     // the file cannot be opened as our store (foreign, truncated, corrupt)
        MissingPicture // the store is fine but holds no picture (or an empty one) for that id
    };
    Status status = Status::NotAStore;
    QByteArray png;
    QString description;
};

struct StoredPicture {
    QByteArray png;
    QString description; // what the picture shows, in words
};

// Opens the store read-only, fetches one picture with its description and closes the file again;
// nothing is cached.
PictureLookup readPicture(const QString& storePath, std::int32_t illustrationId);

// Writes a new store holding exactly these pictures, replacing any old file.
// Returns false and leaves no half-written file behind on failure.
bool writePictureStore(const QString& storePath, const QMap<std::int32_t, StoredPicture>& pictures);
// The same for pictures that need no description (id -> PNG bytes).
bool writePictureStore(const QString& storePath, const QMap<std::int32_t, QByteArray>& pictures);

} // namespace tallimo
