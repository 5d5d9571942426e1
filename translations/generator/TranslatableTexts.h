#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The texts of the files that are not C++ (help pages, desktop entries, metainfo): the build
// hands them to lupdate as QT_TRANSLATE_NOOP lines, and writes each file again in every
// language from the catalogues. Both sides cut a file into texts here, so they always agree.
namespace tallimo::TranslatableTexts {

inline constexpr char kHelpPageContext[] = "HelpPage";
inline constexpr char kDesktopEntryContext[] = "DesktopEntry";
inline constexpr char kAppStreamContext[] = "AppStream";

// A text's translation in one language, or an empty string when the catalogue has none.
using Translate = std::function<QString(const char* context, const QString& text)>;

struct Language {
    QString code; // "de"
    Translate translate;
};

// A help page's paragraphs. Paragraphs end at blank lines (lines of white space alone); a
// paragraph's text is its lines, each without its trailing white space, joined by "\n".
QStringList helpParagraphs(const QString& page);
// The page with each paragraph in translation; an untranslated one, and every blank line,
// stays as it is.
QString translatedHelpPage(const QString& page, const Translate& translate);

// The values of a desktop entry's GenericName, Comment and Keywords keys.
QStringList desktopEntryTexts(const QString& entry);
// The entry with "Key[<language>]=<translation>" after each of those keys, for every language
// that translates its value.
QString translatedDesktopEntry(const QString& entry, const QList<Language>& languages);

// The text of each <summary>, <p>, <li> and <keyword> element of AppStream metainfo, with its
// white space collapsed to single spaces.
QStringList metainfoTexts(const QString& metainfo);
// The metainfo with a sibling element <p xml:lang="<language>"> after each of those elements,
// for every language that translates its text.
QString translatedMetainfo(const QString& metainfo, const QList<Language>& languages);

// C++ that lupdate reads: a table of QT_TRANSLATE_NOOP(context, text) lines, one for each text.
QByteArray translateNoopLines(const char* context, const QStringList& texts);
QByteArray translateNoopSource(const QByteArray& lines);

} // namespace tallimo::TranslatableTexts
