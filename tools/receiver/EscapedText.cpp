/*
 * Copies text one UTF-16 unit at a time and swaps each control character for a readable escape.
 */
#include "EscapedText.h"

namespace tallimo {

namespace {

QString escaped(char16_t c)
{
    switch (c) {
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    case u'\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    if (c < 0x80)
        return QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
}

} // namespace

bool isControlCharacter(char16_t c)
{
    // Units from 0xA0 upward, surrogate halves included, are kept as they are.
    return c < 0x20 || c == 0x7f || (c >= 0x80 && c <= 0x9f);
}

QString escapeControlCharacters(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (isControlCharacter(c.unicode()))
            result.append(escaped(c.unicode()));
        else
            result.append(c);
    }
    return result;
}

} // namespace tallimo
