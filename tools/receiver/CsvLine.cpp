/*
 * Turns a list of fields into one CSV record: each field is first neutralised against formulas,
 * then quoted where needed, then joined with commas.
 */
#include "receiver/CsvLine.h"

namespace tallimo {

namespace {

QString quoted(const QString& field)
{
    const bool needsQuotes = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                             field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'));
    if (!needsQuotes)
        return field;
    QString text = field;
    // This runs after neutraliseFormula(), so the apostrophe ends up inside the quotes: =a,b
    // becomes "'=a,b".
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QString neutraliseFormula(const QString& field)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // An empty field returns early, since front() needs at least one character.
    if (field.isEmpty() || !formulaStarts.contains(field.front()))
        return field;
    return QLatin1Char('\'') + field;
}

QString csvLine(const QStringList& fields)
{
    QStringList line;
    line.reserve(fields.size());
    for (const QString& field : fields)
        line.append(quoted(neutraliseFormula(field)));
    return line.join(QLatin1Char(','));
}

} // namespace tallimo
