#include "platform/Languages.h"

#include "log/LogCategories.h"
#include "platform/BundlePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace tallimo::Languages {
namespace {
const QString kEnglish = QStringLiteral("en");

QList<QPointer<QTranslator>>& installedTranslators()
{
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

QString& currentLanguage()
{
    static QString language = kEnglish;
    return language;
}

Installed installed(const QString& language, bool fromFile)
{
    currentLanguage() = language;
    return {language, fromFile};
}

void removeInstalled()
{
    for (const QPointer<QTranslator>& translator : std::as_const(installedTranslators())) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installedTranslators().clear();
}

// "de-AT" gives "de_AT" and then "de"; "zh-Hant-TW" gives "zh_Hant_TW", "zh_Hant", "zh".
QStringList candidates(const QString& uiLanguage)
{
    QString tag = uiLanguage;
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList result;
    while (!tag.isEmpty()) {
        result << tag;
        const qsizetype cut = tag.lastIndexOf(QLatin1Char('_'));
        tag = cut > 0 ? tag.left(cut) : QString();
    }
    return result;
}

bool isEnglish(const QString& candidate)
{
    return candidate.compare(kEnglish, Qt::CaseInsensitive) == 0 ||
           candidate == QLatin1String("C") || candidate == QLatin1String("POSIX");
}

bool installFile(const QString& path)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installedTranslators() << translator;
    return true;
}

// The catalogues of `language` for another region ("<prefix>pt_BR.qm" for "pt"), in name order.
QStringList otherRegions(const QString& prefix, const QString& language)
{
    const QFileInfo pattern(prefix + language + QStringLiteral("_*.qm"));
    const QDir folder = pattern.dir();
    QStringList paths;
    for (const QString& file :
         folder.entryList({pattern.fileName()}, QDir::Files | QDir::Readable, QDir::Name))
        paths << folder.filePath(file);
    return paths;
}

// Standard dialogs' buttons and the like, when Qt's translations are installed.
void installQtsOwn(const QString& language)
{
    const QString path = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_") + language + QStringLiteral(".qm");
    if (QFileInfo::exists(path) && !installFile(path))
        qCWarning(lcLanguage).noquote() << "Qt's catalogue" << path << "cannot be loaded";
}
} // namespace

Installed install(const QString& name, const QString& folder, const QStringList& preferred)
{
    removeInstalled();
    const QString prefix = folder + QLatin1Char('/') + name + QLatin1Char('_');
    for (const QString& uiLanguage : preferred) {
        const QStringList tags = candidates(uiLanguage);
        if (tags.isEmpty())
            continue;
        if (isEnglish(tags.constLast()))
            break;
        QStringList paths;
        for (const QString& tag : tags)
            paths << prefix + tag + QStringLiteral(".qm");
        // A language spoken in another region than the catalogue's is still best served by it:
        // a pupil in Portugal reads Brazilian Portuguese more easily than English.
        paths << otherRegions(prefix, tags.constLast());
        for (const QString& path : std::as_const(paths)) {
            if (!QFileInfo::exists(path))
                continue;
            const QString tag = QFileInfo(path).completeBaseName().mid(name.size() + 1);
            if (installFile(path)) {
                installQtsOwn(tag);
                qCDebug(lcLanguage).noquote() << "speaking" << tag << "from" << path;
                return installed(tag, true);
            }
            qCWarning(lcLanguage).noquote() << "the catalogue" << path << "cannot be loaded";
        }
    }
    const QString english = prefix + kEnglish + QStringLiteral(".qm");
    if (!QFileInfo::exists(english))
        return installed(kEnglish, false);
    if (installFile(english))
        return installed(kEnglish, true);
    qCWarning(lcLanguage).noquote() << "the catalogue" << english << "cannot be loaded";
    return installed(kEnglish, false);
}

QString current()
{
    return currentLanguage();
}

QString bundleFolder()
{
    return BundlePaths::resource(QStringLiteral("translations"));
}

} // namespace tallimo::Languages
