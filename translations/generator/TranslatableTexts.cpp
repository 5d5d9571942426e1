/*
 * Takes the translatable texts out of help pages (paragraphs between blank lines), desktop entries
 * (GenericName, Comment and Keywords values) and metainfo (summary, p, li and keyword elements),
 * and writes them as QT_TRANSLATE_NOOP lines for lupdate. It also rebuilds each file with the
 * translations a Translate gives back. Extraction and rebuilding share the same splitters, so the
 * key looked up in a catalogue is exactly the text that was extracted. An empty translation counts
 * as none: a help page keeps its original paragraph, and the other files get no localized line.
 */
#include "TranslatableTexts.h"

#include <QRegularExpression>

namespace tallimo::TranslatableTexts {
namespace {

// A line of only whitespace counts as a blank paragraph separator.
bool isBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

// Only trailing whitespace goes, so leading indentation stays part of the key: "  foo \t" becomes
// "  foo".
QString withoutTrailingSpace(const QString& line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return line.left(end);
}

// Calls `paragraph` with each paragraph's text and `blank` with each blank line, in order; the
// returned pieces, joined by "\n", give the page again.
QStringList piecesOfPage(const QString& page,
                         const std::function<QString(const QString&, const QString&)>& paragraph)
{
    // Each blank line is a piece of its own, and each run of non-blank lines is one piece. So
    // "A\nB\n\nC" gives ["A\nB", "", "C"], and joining them by "\n" gives the page back; a final
    // newline survives as a last empty piece.
    const QStringList lines = page.split(QLatin1Char('\n'));
    QStringList pieces;
    for (qsizetype i = 0; i < lines.size();) {
        if (isBlank(lines.at(i))) {
            pieces << lines.at(i++);
            continue;
        }
        QStringList original;
        QStringList trimmed;
        for (; i < lines.size() && !isBlank(lines.at(i)); ++i) {
            original << lines.at(i);
            trimmed << withoutTrailingSpace(lines.at(i));
        }
        pieces << paragraph(trimmed.join(QLatin1Char('\n')), original.join(QLatin1Char('\n')));
    }
    return pieces;
}

// Localized keys such as "Comment[de]" are not in this list, so translations already in an entry
// are neither extracted nor translated again.
const QStringList kDesktopKeys = {QStringLiteral("GenericName"), QStringLiteral("Comment"),
                                  QStringLiteral("Keywords")};

struct DesktopLine {
    QString key;
    QString value;
};

// An empty key marks a line with nothing to translate. The value is everything after the first
// '=', so any later '=' stays in it.
DesktopLine translatableLine(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0 || !kDesktopKeys.contains(line.left(equals)))
        return {};
    return {line.left(equals), line.mid(equals + 1)};
}

const QRegularExpression& metainfoElement()
{
    // The captures are the indent (1), the tag (2) and the content (3), taken lazily up to the
    // matching closing tag and across lines. A tag with attributes, such as <p xml:lang="de">,
    // does not match, so elements already translated are left alone.
    static const QRegularExpression element(
        QStringLiteral("([ \\t]*)<(summary|p|li|keyword)>(.*?)</\\2>"),
        QRegularExpression::DotMatchesEverythingOption);
    return element;
}

QString collapsed(const QString& text)
{
    // A paragraph wrapped over several lines gives one key: "a\n   b" becomes "a b".
    return text.simplified();
}

QString xmlEscaped(const QString& text)
{
    // toHtmlEscaped also escapes double quotes; element text does not need that, so they are put
    // back.
    return text.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

QByteArray cString(const QString& text)
{
    // Works byte by byte on the UTF-8: non-ASCII bytes pass through unchanged, and only backslash,
    // quote, newline and tab are escaped.
    QByteArray quoted = "\"";
    for (const char byte : text.toUtf8()) {
        switch (byte) {
        case '\\':
            quoted += "\\\\";
            break;
        case '"':
            quoted += "\\\"";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            quoted += byte;
        }
    }
    return quoted + '"';
}

} // namespace

QStringList helpParagraphs(const QString& page)
{
    QStringList paragraphs;
    // Only paragraphs reach the callback, so blank lines never become texts; the pieces it returns
    // are thrown away.
    piecesOfPage(page, [&](const QString& text, const QString&) {
        paragraphs << text;
        return QString();
    });
    return paragraphs;
}

QString translatedHelpPage(const QString& page, const Translate& translate)
{
    return piecesOfPage(page,
                        [&](const QString& text, const QString& original) {
                            // The lookup uses the text without trailing spaces, but an
                            // untranslated paragraph keeps its original lines, so a page with no
                            // translations comes back unchanged.
                            const QString translation = translate(kHelpPageContext, text);
                            return translation.isEmpty() ? original : translation;
                        })
        .join(QLatin1Char('\n'));
}

QStringList desktopEntryTexts(const QString& entry)
{
    QStringList texts;
    for (const QString& line : entry.split(QLatin1Char('\n'))) {
        if (const DesktopLine translatable = translatableLine(line); !translatable.key.isEmpty())
            texts << translatable.value;
    }
    return texts;
}

// Each translatable line is followed at once by one Key[code]=translation line per language, in
// the order given; for example, Comment=… is followed by Comment[de]=….
QString translatedDesktopEntry(const QString& entry, const QList<Language>& languages)
{
    QStringList lines;
    for (const QString& line : entry.split(QLatin1Char('\n'))) {
        lines << line;
        const DesktopLine translatable = translatableLine(line);
        if (translatable.key.isEmpty())
            continue;
        for (const Language& language : languages) {
            const QString translation =
                language.translate(kDesktopEntryContext, translatable.value);
            if (!translation.isEmpty())
                lines << QStringLiteral("%1[%2]=%3")
                             .arg(translatable.key, language.code, translation);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList metainfoTexts(const QString& metainfo)
{
    QStringList texts;
    auto elements = metainfoElement().globalMatch(metainfo);
    while (elements.hasNext())
        texts << collapsed(elements.next().captured(3));
    return texts;
}

QString translatedMetainfo(const QString& metainfo, const QList<Language>& languages)
{
    QString result;
    qsizetype copied = 0;
    auto elements = metainfoElement().globalMatch(metainfo);
    while (elements.hasNext()) {
        const QRegularExpressionMatch element = elements.next();
        // Copies everything up to the end of the closing tag, then adds one sibling element per
        // translated language, each on its own line with the same indent. The text after the last
        // match is added at the end.
        result += metainfo.mid(copied, element.capturedEnd() - copied);
        copied = element.capturedEnd();
        const QString indent = element.captured(1);
        const QString tag = element.captured(2);
        for (const Language& language : languages) {
            const QString translation =
                language.translate(kAppStreamContext, collapsed(element.captured(3)));
            if (!translation.isEmpty())
                result += QStringLiteral("\n%1<%2 xml:lang=\"%3\">%4</%2>")
                              .arg(indent, tag, language.code, xmlEscaped(translation));
        }
    }
    return result + metainfo.mid(copied);
}

// Both the context and the text are written as escaped C string literals, one entry per line of
// the array.
QByteArray translateNoopLines(const char* context, const QStringList& texts)
{
    QByteArray lines;
    for (const QString& text : texts)
        lines += "    QT_TRANSLATE_NOOP(" + cString(QString::fromUtf8(context)) + ", " +
                 cString(text) + "),\n";
    return lines;
}

QByteArray translateNoopSource(const QByteArray& lines)
{
    // The array is never used by code; it only gives lupdate the texts and their contexts to read.
    return "// Written by the build for lupdate, which reads the texts from here.\n"
           "#include <QtGlobal>\n\n"
           "[[maybe_unused]] static const char* const kTexts[] = {\n" +
           lines + "};\n";
}

} // namespace tallimo::TranslatableTexts
