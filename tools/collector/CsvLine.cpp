/*
 * Builds one CSV record by quoting each field that needs it and joining the results with commas.
 * For example, the fields a and b,c give a,"b,c", and say "hi" becomes "say ""hi""". Fields
 * without special characters are passed through unchanged, and an empty list gives an empty
 * string.
 */
#include "CsvLine.h"

namespace tallimo::collector {

namespace {

QString csvField(const QString& field)
{
    const bool needsQuotes = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                             field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'));
    if (!needsQuotes)
        return field;
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString csvLine(const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields)
        quoted.append(csvField(field));
    return quoted.join(QLatin1Char(','));
}

} // namespace tallimo::collector
