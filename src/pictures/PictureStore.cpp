#include "pictures/PictureStore.h"

#include "pictures/SqliteDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace tallimo {
namespace {

// SQLite only notices a cut-off file when a query reaches a missing page, which may never happen
// for the row asked for; the page count in the file's header tells at once.
bool holdsAllItsPages(SqliteDatabase& database, const QString& path)
{
    const auto pageCount = database.queryInteger("PRAGMA page_count");
    const auto pageSize = database.queryInteger("PRAGMA page_size");
    if (!pageCount || !pageSize || *pageCount <= 0 || *pageSize <= 0)
        return false;
    return *pageCount * *pageSize <= QFileInfo(path).size();
}

bool isOurStore(SqliteDatabase& database, const QString& path)
{
    if (!database.isOpen())
        return false;
    const auto applicationId = database.queryInteger("PRAGMA application_id");
    return applicationId && *applicationId == kPictureStoreApplicationId &&
           holdsAllItsPages(database, path);
}

bool fillStore(SqliteDatabase& database, const QMap<std::int32_t, StoredPicture>& pictures)
{
    const QByteArray markFile =
        "PRAGMA application_id = " + QByteArray::number(kPictureStoreApplicationId);
    if (!database.execute(markFile.constData()) ||
        !database.execute("CREATE TABLE pictures (id INTEGER PRIMARY KEY, png BLOB NOT NULL, "
                          "description TEXT NOT NULL)") ||
        !database.execute("BEGIN"))
        return false;
    SqliteStatement insert =
        database.prepare("INSERT INTO pictures (id, png, description) VALUES (?1, ?2, ?3)");
    for (auto picture = pictures.cbegin(); picture != pictures.cend(); ++picture) {
        if (!insert.bind(1, picture.key()) || !insert.bind(2, picture.value().png) ||
            !insert.bind(3, picture.value().description) ||
            insert.step() != SqliteStatement::Step::Done || !insert.reset())
            return false;
    }
    return database.execute("COMMIT");
}

} // namespace

PictureLookup readPicture(const QString& storePath, std::int32_t illustrationId)
{
    PictureLookup lookup;
    SqliteDatabase database = SqliteDatabase::openReadOnly(storePath);
    if (!isOurStore(database, storePath))
        return lookup;

    SqliteStatement select =
        database.prepare("SELECT png, description FROM pictures WHERE id = ?1");
    if (!select.bind(1, illustrationId))
        return lookup;
    switch (select.step()) {
    case SqliteStatement::Step::Row:
        if (!select.isBlobAt(0))
            return lookup;
        lookup.png = select.blobAt(0);
        lookup.description = select.textAt(1);
        // An empty picture is a missing one; the store around it is sound.
        lookup.status = lookup.png.isEmpty() ? PictureLookup::Status::MissingPicture
                                             : PictureLookup::Status::Found;
        return lookup;
    case SqliteStatement::Step::Done:
        lookup.status = PictureLookup::Status::MissingPicture;
        return lookup;
    case SqliteStatement::Step::Error:
        return lookup;
    }
    return lookup;
}

bool writePictureStore(const QString& storePath, const QMap<std::int32_t, QByteArray>& pictures)
{
    QMap<std::int32_t, StoredPicture> undescribed;
    for (auto picture = pictures.cbegin(); picture != pictures.cend(); ++picture)
        undescribed.insert(picture.key(), {picture.value(), {}});
    return writePictureStore(storePath, undescribed);
}

bool writePictureStore(const QString& storePath, const QMap<std::int32_t, StoredPicture>& pictures)
{
    // Built beside the old store and renamed over it, so a reader sees the old file or the new
    // one, never a half-written one.
    QTemporaryFile reserved(storePath + QStringLiteral(".XXXXXX"));
    reserved.setAutoRemove(false);
    if (!reserved.open())
        return false;
    const QString temporaryPath = reserved.fileName();
    reserved.close();

    bool written = false;
    {
        SqliteDatabase database = SqliteDatabase::openForWriting(temporaryPath);
        written = database.isOpen() && fillStore(database, pictures);
    }
    // The temporary file is private to its owner; the store is read by everyone.
    written =
        written && QFile::setPermissions(temporaryPath, QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ReadGroup | QFile::ReadOther);
    std::error_code error;
    if (written)
        std::filesystem::rename(QFile::encodeName(temporaryPath).toStdString(),
                                QFile::encodeName(storePath).toStdString(), error);
    if (!written || error) {
        QFile::remove(temporaryPath);
        QFile::remove(temporaryPath + QStringLiteral("-journal"));
        return false;
    }
    return true;
}

} // namespace tallimo
