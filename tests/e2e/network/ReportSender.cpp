// The pupil's side of the network end-to-end test: sends a score report the way the results
// window does. It runs only inside the network namespace the test script made for it, so it
// can never send on the machine's own network.
//
//   report-sender report KEYFILE NAME MODE SCORE TOTAL   as the program: only if the key file
//                                                         switches collection on
//   report-sender send   PROGRAM-ID NAME MODE SCORE TOTAL whatever the key file would say
//   report-sender raw    PROGRAM-ID HEX                   one datagram of these bytes
//
// report and send print the time-and-date text of the record on standard output and exit 0
// when the report was sent, 1 when it was not, 3 when collection is off.
#include "protocol/GroupAddress.h"
#include "protocol/GroupMessage.h"
#include "protocol/MarkloKeyFile.h"
#include "protocol/ScoreRecord.h"
#include "protocol/WordReverse.h"
#include "results/ResultsText.h"
#include "results/ScoreReportSender.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QUdpSocket>
#include <cstdio>
#include <sys/stat.h>

using namespace tallimo;

namespace {

// The script names the namespace it made (ip netns add) in TALLIMO_SENDER_NETNS; the sender
// runs only when it is inside exactly that namespace.
bool inTestNetworkNamespace()
{
    const QByteArray name = qgetenv("TALLIMO_SENDER_NETNS");
    if (name.isEmpty() || name.contains('/'))
        return false;
    struct stat made {};
    struct stat own {};
    return ::stat(("/run/netns/" + name).constData(), &made) == 0 &&
           ::stat("/proc/self/ns/net", &own) == 0 && made.st_dev == own.st_dev &&
           made.st_ino == own.st_ino;
}

int sendReport(const QString& programId, const QStringList& args)
{
    const QString name = args.value(0);
    const QString results =
        resultsText(args.value(1).toInt(), args.value(2).toInt(), args.value(3).toInt());
    const QString timeAndDate = timeAndDateText(QDateTime::currentDateTime());
    std::printf("%s\n", timeAndDate.toUtf8().constData());
    std::fflush(stdout);
    const QString scrambled = mEncodeWordReverse(buildScoreRecord(name, results, timeAndDate));
    QElapsedTimer timer;
    timer.start();
    const bool sent = sendScoreReport(programId, scrambled);
    std::fprintf(stderr, "report-sender: %s after %lld us\n", sent ? "sent" : "not sent",
                 static_cast<long long>(timer.nsecsElapsed() / 1000));
    return sent ? 0 : 1;
}

int sendRaw(const QString& programId, const QByteArray& bytes)
{
    QUdpSocket socket;
    if (!socket.bind(QHostAddress::AnyIPv4, 0))
        return 1;
    return socket.writeDatagram(bytes, groupAddress(programId), kScoreReportPort) == bytes.size()
               ? 0
               : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (!inTestNetworkNamespace()) {
        std::fprintf(stderr, "report-sender: refusing to send outside the namespace named by "
                             "TALLIMO_SENDER_NETNS\n");
        return 4;
    }
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString command = args.value(0);
    if (command == QLatin1String("report") && args.size() == 6) {
        const MarkloKey key = readMarkloKeyFile(args[1]);
        if (!key.active) {
            std::fprintf(stderr, "report-sender: collection is off\n");
            return 3;
        }
        return sendReport(key.programId, args.mid(2));
    }
    if (command == QLatin1String("send") && args.size() == 6)
        return sendReport(args[1], args.mid(2));
    if (command == QLatin1String("raw") && args.size() == 3)
        return sendRaw(args[1], QByteArray::fromHex(args[2].toLatin1()));
    std::fprintf(stderr, "usage: report-sender report KEYFILE NAME MODE SCORE TOTAL\n"
                         "       report-sender send PROGRAM-ID NAME MODE SCORE TOTAL\n"
                         "       report-sender raw PROGRAM-ID HEX\n");
    return 2;
}
