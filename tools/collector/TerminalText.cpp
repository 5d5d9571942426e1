/*
 * Splits the message at its line feeds and escapes control characters within each line, so the
 * line feeds themselves survive; then it writes the result as UTF-8 and flushes.
 */
#include "TerminalText.h"

#include <QStringList>

namespace tallimo::collector {

void printLines(std::FILE* stream, const QString& message)
{
    QStringList lines = message.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = escapeControlCharacters(line);
    const QByteArray bytes = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}

} // namespace tallimo::collector
