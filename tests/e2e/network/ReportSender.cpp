// The pupil's side of the network end-to-end test: sends a score report the way the results
// window does. It runs only inside the network namespace the test script made for it, so it
// can never send on the machine's own network.
//
//   report-sender report KEYFILE NAME MODE SCORE TOTAL   as the program: only if the key file
//                                                         switches collection on
//   report-sender send   PROGRAM-ID NAME MODE SCORE TOTAL whatever the key file would say
//   report-sender raw    PROGRAM-ID HEX                   one datagram of these bytes
//   report-sender hold-port PORT                        binds UDP PORT on any address without
//        letting anyone share it, prints "holding" and keeps it until killed
//   report-sender burst  PROGRAM-ID NAME COUNT SPREAD-MS START-AT-MS
//        COUNT reports named "NAME #1" … "NAME #COUNT" (mode and score vary), the first at
//        START-AT-MS (milliseconds since the epoch), spread evenly over SPREAD-MS; prints
//        "first-send MS" and "sent N" and exits 0 when every one was sent
//
// report and send print the time-and-date text of the record on standard output and exit 0
// when the report was sent, 1 when it was not, 3 when collection is off.
#include "TestNamespace.h"
#include "address/GroupAddress.h"
#include "protocol/GroupMessage.h"
#include "protocol/MarkloKeyFile.h"
#include "protocol/ScoreRecord.h"
#include "protocol/WordReverse.h"
#include "report/ResultsText.h"
#include "socket/ScoreReportSender.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QUdpSocket>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace tallimo;
using tallimo::test::inTestNetworkNamespace;

namespace {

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

// A program that takes the port for itself: a plain socket, bound without SO_REUSEADDR.
int holdPort(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return 1;
    std::printf("holding\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

using Clock = std::chrono::system_clock;

Clock::time_point fromEpochMs(qint64 ms)
{
    return Clock::time_point(std::chrono::milliseconds(ms));
}

qint64 epochMs(Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

int sendBurst(const QString& programId, const QString& name, int count, int spreadMs,
              qint64 startAtMs)
{
    const QString timeAndDate = timeAndDateText(QDateTime::currentDateTime());
    int sent = 0;
    qint64 firstSend = 0;
    for (int k = 1; k <= count; ++k) {
        const qint64 due = startAtMs + (count > 1 ? qint64(spreadMs) * (k - 1) / (count - 1) : 0);
        std::this_thread::sleep_until(fromEpochMs(due));
        const int mode = k % 5 + 1;
        const QString record = buildScoreRecord(QStringLiteral("%1 #%2").arg(name).arg(k),
                                                resultsText(mode, k % 11, 10), timeAndDate);
        if (k == 1)
            firstSend = epochMs(Clock::now());
        if (sendScoreReport(programId, mEncodeWordReverse(record)))
            ++sent;
    }
    std::printf("first-send %lld\nsent %d\n", static_cast<long long>(firstSend), sent);
    return sent == count ? 0 : 1;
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
    if (command == QLatin1String("hold-port") && args.size() == 2)
        return holdPort(static_cast<quint16>(args[1].toUInt()));
    if (command == QLatin1String("burst") && args.size() == 6)
        return sendBurst(args[1], args[2], args[3].toInt(), args[4].toInt(), args[5].toLongLong());
    std::fprintf(stderr,
                 "usage: report-sender report KEYFILE NAME MODE SCORE TOTAL\n"
                 "       report-sender send PROGRAM-ID NAME MODE SCORE TOTAL\n"
                 "       report-sender raw PROGRAM-ID HEX\n"
                 "       report-sender burst PROGRAM-ID NAME COUNT SPREAD-MS START-AT-MS\n");
    return 2;
}
