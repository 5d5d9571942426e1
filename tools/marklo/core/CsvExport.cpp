/*
 * Builds the whole CSV as one UTF-8 byte array and writes it with a single call. The array holds a
 * byte order mark, a translated header, then one line per result made by csvLine and ended with
 * kCsvLineEnding. Text fields from the results go through visibleText.
 */
#include "CsvExport.h"

#include "DisplayText.h"
#include "ResultFromRecord.h"
#include "StoreNames.h"
#include "receiver/CsvLine.h"

#include <QCoreApplication>

namespace tallimo::marklo {

namespace {

QString field(const QString& text)
{
    // The limit is max() - 1 so that visibleText's maxLength + 1 cannot overflow; in effect
    // nothing is ever cut.
    return visibleText(text, std::numeric_limits<qsizetype>::max() - 1);
}

} // namespace

bool writeResultsCsv(QIODevice& device, const std::vector<StoredResult>& results)
{
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("tallimo::marklo", text);
    };
    QByteArray bytes("\xEF\xBB\xBF");
    const QStringList header = {tr("Pupil"),  tr("Mode"),         tr("Score"),
                                tr("Total"),  tr("Pupil's time"), tr("Received (UTC)"),
                                tr("Sender"), tr("Classroom")};
    bytes += (csvLine(header) + QLatin1String(kCsvLineEnding)).toUtf8();
    for (const StoredResult& result : results) {
        // A result without a readable score writes its raw score line under Score and leaves Total
        // empty. The receive time is always written as UTC in ISO form.
        const QStringList line = {field(result.pupilName),
                                  field(modeName(result.mode)),
                                  result.hasScore() ? QString::number(result.score)
                                                    : field(result.scoreLine),
                                  result.hasScore() ? QString::number(result.total) : QString(),
                                  field(result.timeText),
                                  result.receivedUtc.toUTC().toString(Qt::ISODate),
                                  field(result.sender),
                                  field(result.classroom)};
        bytes += (csvLine(line) + QLatin1String(kCsvLineEnding)).toUtf8();
    }
    // Returns true only when every byte was written; a short write or a failure (-1) gives false.
    return device.write(bytes) == bytes.size();
}

} // namespace tallimo::marklo
