#include "ClassListImport.h"

#include "ClassList.h"
#include "StoreNames.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace tallimo::marklo {

namespace {

QString decoded(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        QStringDecoder windows("windows-1252");
        text = windows.isValid() ? windows(bytes) : QString::fromLatin1(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// The separator used most often on the first line, outside quotes; none for a plain list.
QChar separatorOf(const QString& firstLine)
{
    QChar best;
    qsizetype bestCount = 0;
    for (const QChar candidate : {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')}) {
        qsizetype count = 0;
        bool quoted = false;
        for (const QChar c : firstLine) {
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (!quoted && c == candidate)
                ++count;
        }
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

// The rows of a CSV text; a quoted field may hold separators, doubled quotes and line breaks.
QList<QStringList> csvRows(const QString& text, QChar separator)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            row << field;
            rows << row;
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty())
        rows << (row << field);
    return rows;
}

enum class Column { Other, Name, First, Last };

Column columnOf(const QString& header)
{
    static const QSet<QString> names = {
        QStringLiteral("name"),       QStringLiteral("names"),       QStringLiteral("pupil"),
        QStringLiteral("student"),    QStringLiteral("full name"),   QStringLiteral("fullname"),
        QStringLiteral("pupil name"), QStringLiteral("student name")};
    static const QSet<QString> firsts = {
        QStringLiteral("first name"), QStringLiteral("firstname"),
        QStringLiteral("forename"),   QStringLiteral("forenames"),
        QStringLiteral("given name"), QStringLiteral("given names"),
        QStringLiteral("first"),      QStringLiteral("preferred name")};
    static const QSet<QString> lasts = {QStringLiteral("surname"), QStringLiteral("last name"),
                                        QStringLiteral("lastname"), QStringLiteral("family name"),
                                        QStringLiteral("last")};
    QString key = normalisedName(header);
    key.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (names.contains(key))
        return Column::Name;
    if (firsts.contains(key))
        return Column::First;
    if (lasts.contains(key))
        return Column::Last;
    return Column::Other;
}

} // namespace

QStringList pupilNamesFromFile(const QByteArray& bytes)
{
    const QString text = decoded(bytes);
    const QChar separator =
        separatorOf(text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0));
    QList<QStringList> rows;
    if (separator.isNull()) {
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
            rows << QStringList{line};
    } else {
        rows = csvRows(text, separator);
    }

    int nameColumn = 0;
    int firstColumn = -1;
    int lastColumn = -1;
    if (!rows.isEmpty()) {
        int headerName = -1;
        for (int c = 0; c < rows.first().size(); ++c) {
            switch (columnOf(rows.first()[c])) {
            case Column::Name:
                headerName = headerName < 0 ? c : headerName;
                break;
            case Column::First:
                firstColumn = firstColumn < 0 ? c : firstColumn;
                break;
            case Column::Last:
                lastColumn = lastColumn < 0 ? c : lastColumn;
                break;
            case Column::Other:
                break;
            }
        }
        const bool header = headerName >= 0 || firstColumn >= 0 || lastColumn >= 0;
        if (header)
            rows.removeFirst();
        if (headerName >= 0) {
            nameColumn = headerName;
            firstColumn = lastColumn = -1;
        } else if (firstColumn < 0 || lastColumn < 0) {
            // A header with only one half of the name: that half is the name.
            nameColumn = qMax(firstColumn, lastColumn);
            firstColumn = lastColumn = -1;
        }
    }

    QStringList names;
    QSet<QString> seen;
    for (const QStringList& row : rows) {
        const QString name = firstColumn >= 0
                                 ? (row.value(firstColumn).simplified() + QLatin1Char(' ') +
                                    row.value(lastColumn).simplified())
                                       .simplified()
                                 : row.value(qMax(0, nameColumn)).simplified();
        const QString key = normalisedName(name);
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        names << name;
    }
    return names;
}

QList<QStringList> csvRecordsFromFile(const QByteArray& bytes)
{
    const QString text = decoded(bytes);
    QChar separator = separatorOf(text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0));
    return csvRows(text, separator.isNull() ? QLatin1Char(',') : separator);
}

} // namespace tallimo::marklo
