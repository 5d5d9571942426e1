// The collector's side of a score report. Any datagram is either refused with a fault or read;
// a read report re-sent gives the same bytes back. And any name a pupil types, sent the way the
// results window sends it, comes out of the record splitter unchanged with every other field
// in its place.
#include "protocol/GroupMessage.h"
#include "protocol/ResultsLines.h"
#include "protocol/ScoreRecord.h"
#include "protocol/ScoreReportDatagram.h"
#include "protocol/WordReverse.h"
#include "receiver/ScoreReport.h"
#include "report/ResultsText.h"

#include <cstdint>
#include <cstdlib>

using namespace tallimo;

namespace {

void readAnyDatagram(const QByteArray& datagram)
{
    const DecodedScoreReport report = decodeScoreReport(datagram);
    if (report.fault != DatagramFault::None) {
        if (describeFault(report.fault).isEmpty())
            std::abort();
        return;
    }
    // A leading byte-order mark is dropped on reading; everything else comes back byte for byte.
    const QByteArray data = datagram.mid(kGroupMessageHeaderSize);
    if (!data.startsWith("\xEF\xBB\xBF") &&
        groupMessage(kScoreReportCommand, mEncodeWordReverse(report.record).toUtf8()) != datagram)
        std::abort();
    const ScoreRecordFields fields = splitScoreRecord(report.record);
    const qsizetype kept = fields.name.size() + fields.product.size() + fields.modeLine.size() +
                           fields.scoreLine.size() + fields.timeAndDate.size();
    if (kept > report.record.size())
        std::abort();
    // What a receiver reads from the fields: a mode and a score only where the lines are the
    // program's own.
    const ScoreReport read = scoreReportOf(report.record, QHostAddress::LocalHost, 5563,
                                           QDateTime::currentDateTimeUtc());
    if (read.practiceMode && modeLine(*read.practiceMode) != fields.modeLine)
        std::abort();
    if (read.score && scoreLine(read.score->score, read.score->total) != fields.scoreLine)
        std::abort();
}

void sendAndReadName(const QString& name, int mode, int score)
{
    const QString timeAndDate = QStringLiteral("9:41 AM 3/14/25");
    const QString record = buildScoreRecord(name, resultsText(mode, score, 10), timeAndDate);
    const QByteArray datagram =
        groupMessage(kScoreReportCommand, mEncodeWordReverse(record).toUtf8());
    if (datagram.size() > kMaxGroupMessageSize)
        return; // the program does not send it
    const DecodedScoreReport report = decodeScoreReport(datagram);
    if (report.fault != DatagramFault::None || report.record != record)
        std::abort();
    const ScoreRecordFields fields = splitScoreRecord(report.record);
    if (fields.name != (name.isEmpty() ? QStringLiteral("NoName") : name) ||
        fields.product != QLatin1String(kScoreRecordProduct) || fields.modeLine != modeLine(mode) ||
        fields.scoreLine != scoreLine(score, 10) || fields.timeAndDate != timeAndDate)
        std::abort();
    const ScoreReport read = scoreReportOf(report.record, QHostAddress::LocalHost, 5563,
                                           QDateTime::currentDateTimeUtc());
    if (read.practiceMode != mode || !read.score || read.score->score != score ||
        read.score->total != 10)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readAnyDatagram(bytes);
    if (size >= 1) {
        QString name = QString::fromUtf8(bytes.mid(1));
        // The name field holds what a keyboard types: no byte-order mark at its very start.
        if (name.startsWith(QChar(0xFEFF)))
            name.remove(0, 1);
        sendAndReadName(name, data[0] % 5 + 1, data[0] / 5 % 11);
    }
    return 0;
}
