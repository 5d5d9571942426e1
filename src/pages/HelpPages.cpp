#include "pages/HelpPages.h"

#include "log/LogCategories.h"
#include "platform/BundlePaths.h"
#include "platform/Languages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

namespace tallimo::HelpPages {
namespace {
struct CachedPage {
    bool loaded = false;
    QString text;
};

QString readPage(const QDir& resources, const QString& fileName)
{
    if (!resources.exists()) {
        qCWarning(lcHelp).noquote()
            << "no help pages: the folder" << resources.path() << "is missing";
        return {};
    }
    return readPageFile(resources.filePath(fileName));
}

// The page in the language the program speaks (Resources/de/<page>) where the bundle holds it,
// else the English one.
QString pageInLanguage(const QDir& resources, const QString& fileName)
{
    const QString language = Languages::current();
    if (language == QLatin1String("en"))
        return fileName;
    const QString translated = language + QLatin1Char('/') + fileName;
    return QFileInfo::exists(resources.filePath(translated)) ? translated : fileName;
}
} // namespace

QString readPageFile(const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcHelp).noquote() << "the help page" << path << "cannot be read";
        return {};
    }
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
    // Kept by path, so a page is read once per bundle.
    static QHash<QString, CachedPage> cache;
    const QDir resources(BundlePaths::resourcesDir());
    const QString chosen = pageInLanguage(resources, fileName);
    CachedPage& cached = cache[resources.filePath(chosen)];
    if (!cached.loaded) {
        cached.loaded = true;
        cached.text = readPage(resources, chosen);
    }
    return cached.text;
}

} // namespace tallimo::HelpPages
