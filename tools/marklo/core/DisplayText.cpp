#include "DisplayText.h"

namespace tallimo::marklo {

QString visibleText(const QString& text, qsizetype maxLength)
{
    QString shown;
    shown.reserve(qMin(text.size(), maxLength + 1));
    for (const QChar c : text) {
        if (shown.size() >= maxLength) {
            shown.append(QChar(0x2026));
            break;
        }
        const char16_t u = c.unicode();
        if (u < 0x20)
            shown.append(QChar(0x2400 + u));
        else if (u == 0x7f)
            shown.append(QChar(0x2421));
        else if (u >= 0x80 && u < 0xa0)
            shown.append(QChar(QChar::ReplacementCharacter));
        else
            shown.append(c);
    }
    return shown;
}

} // namespace tallimo::marklo
