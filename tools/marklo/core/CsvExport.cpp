#include "CsvExport.h"

#include "CsvLine.h"
#include "DisplayText.h"
#include "ResultFromRecord.h"

#include <QCoreApplication>

namespace tallimo::marklo {

namespace {

QString field(const QString& text)
{
    return neutralisedCsvField(visibleText(text, std::numeric_limits<qsizetype>::max() - 1));
}

} // namespace

QString neutralisedCsvField(const QString& text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

bool writeResultsCsv(QIODevice& device, const std::vector<StoredResult>& results)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("marklo", text); };
    QByteArray bytes("\xEF\xBB\xBF");
    const QStringList header = {tr("Pupil"),  tr("Mode"),         tr("Score"),
                                tr("Total"),  tr("Pupil's time"), tr("Received (UTC)"),
                                tr("Sender"), tr("Classroom")};
    bytes += (collector::csvLine(header) + QLatin1String(collector::kCsvLineEnding)).toUtf8();
    for (const StoredResult& result : results) {
        const QStringList line = {field(result.pupilName),
                                  field(modeName(result.mode)),
                                  result.hasScore() ? QString::number(result.score)
                                                    : field(result.scoreLine),
                                  result.hasScore() ? QString::number(result.total) : QString(),
                                  field(result.timeText),
                                  result.receivedUtc.toUTC().toString(Qt::ISODate),
                                  field(result.sender),
                                  field(result.classroom)};
        bytes += (collector::csvLine(line) + QLatin1String(collector::kCsvLineEnding)).toUtf8();
    }
    return device.write(bytes) == bytes.size();
}

} // namespace tallimo::marklo
