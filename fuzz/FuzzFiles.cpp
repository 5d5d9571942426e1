/*
 * Gives the fuzzers one scratch folder per process, paths inside it whose parent folders already
 * exist, and a way to overwrite a file with raw bytes. The folder is made on the first call and
 * reused after that. It lives under /dev/shm when that is writable, and under the system temp
 * folder otherwise.
 */
#include "FuzzFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace tallimo::fuzz {

QString scratchFolder()
{
    // The static QTemporaryDir is built once, and its destructor removes the folder and its
    // contents when the process exits.
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm")
                                 : QDir::tempPath();
        return std::make_unique<QTemporaryDir>(base + QStringLiteral("/tallimo-fuzz-XXXXXX"));
    }();
    return folder->path();
}

QString scratchFile(const QString& relativePath)
{
    const QString path = scratchFolder() + QLatin1Char('/') + relativePath;
    // Makes every missing parent, so a nested path such as a bundle's Contents/Resources folder
    // exists before writeFile opens the file.
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

bool writeFile(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure, so callers skip that input.
    return file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
           static_cast<qint64>(size);
}

} // namespace tallimo::fuzz
