#include "help/HelpPages.h"

#include "platform/BundlePaths.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringDecoder>

namespace tallimo::HelpPages {
namespace {
struct CachedPage {
    bool loaded = false;
    QString text;
};

QString readPage(const QString& fileName)
{
    const QDir resources(BundlePaths::resourcesDir());
    if (!resources.exists())
        return {};
    return readPageFile(resources.filePath(fileName));
}
} // namespace

QString readPageFile(const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8); // skips a byte-order mark
    QString text = utf8(file.readAll());
    file.close();
    // Pages come saved with LF, CRLF or CR alone (older editors); each one ends a line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString page(const QString& fileName)
{
    static QHash<QString, CachedPage> cache;
    CachedPage& cached = cache[fileName];
    if (!cached.loaded) {
        cached.loaded = true;
        cached.text = readPage(fileName);
    }
    return cached.text;
}

} // namespace tallimo::HelpPages
