#include "DisplayText.h"

#include "receiver/EscapedText.h"

namespace tallimo::marklo {

namespace {
bool reordersText(char16_t c)
{
    // These are U+061C, U+200E and U+200F, the embeddings and overrides U+202A..202E, and the
    // isolates U+2066..2069.
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) ||
           (c >= 0x2066 && c <= 0x2069);
}
} // namespace

QString visibleText(const QString& text, qsizetype maxLength)
{
    QString shown;
    shown.reserve(qMin(text.size(), maxLength + 1));
    for (const QChar c : text) {
        const QString part =
            reordersText(c.unicode())
                ? QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'))
                : escapeControlCharacters(QString(c));
        // A character's whole escape either fits or is dropped, and then an ellipsis is added. So
        // the result can be one longer than maxLength: "abcd" with a maxLength of 3 gives "abc…".
        if (shown.size() + part.size() > maxLength) {
            shown.append(QChar(0x2026));
            break;
        }
        shown.append(part);
    }
    return shown;
}

QString shownPupilName(const QString& name, qsizetype maxLength)
{
    if (name.trimmed().isEmpty())
        return DisplayText::tr("(no name given)");
    return visibleText(name, maxLength);
}

QString toolTipText(const QString& plain)
{
    // The text is HTML-escaped, and pre-wrap keeps its line breaks and runs of spaces.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(plain.toHtmlEscaped());
}

} // namespace tallimo::marklo
