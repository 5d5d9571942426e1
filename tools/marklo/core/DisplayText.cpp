#include "DisplayText.h"

#include "receiver/EscapedText.h"

namespace tallimo::marklo {

QString visibleText(const QString& text, qsizetype maxLength)
{
    QString shown;
    shown.reserve(qMin(text.size(), maxLength + 1));
    for (const QChar c : text) {
        const QString part = escapeControlCharacters(QString(c));
        if (shown.size() + part.size() > maxLength) {
            shown.append(QChar(0x2026));
            break;
        }
        shown.append(part);
    }
    return shown;
}

} // namespace tallimo::marklo
