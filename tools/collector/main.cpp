#include "Collector.h"
#include "CollectorOptions.h"
#include "NewKeyFile.h"
#include "results/MarkloKeyFile.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

using namespace tallimo;
using namespace tallimo::collector;

namespace {

void print(FILE* stream, const QString& message)
{
    const QByteArray bytes = (message + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}

// The program id to collect for, or nothing after telling the teacher why there is none.
std::optional<QString> programIdFor(const CollectorOptions& options)
{
    if (!options.keyFile.isEmpty()) {
        const MarkloKey key = readMarkloKeyFile(options.keyFile);
        if (key.programId.isEmpty()) {
            print(stderr, QStringLiteral("tallimo-collector: %1 is missing, unreadable or has no "
                                         "program id on its line 2")
                              .arg(options.keyFile));
            return std::nullopt;
        }
        return key.programId;
    }
    if (!options.newKeyFile.isEmpty()) {
        const QString programId = newProgramId();
        QString error;
        if (!writeNewKeyFile(options.newKeyFile, programId, &error)) {
            print(stderr, QStringLiteral("tallimo-collector: ") + error);
            return std::nullopt;
        }
        print(stderr, QStringLiteral("Wrote the key file %1 with the new program id \"%2\". Copy "
                                     "it, named MarkloKeyFile, next to Vumo Tallimo on every "
                                     "pupil's computer.")
                          .arg(options.newKeyFile, programId));
        return programId;
    }
    return options.programId;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallimo-collector"));

    const ParsedOptions parsed = parseCollectorOptions(QCoreApplication::arguments());
    if (!parsed.options) {
        print(parsed.exitCode == 0 ? stdout : stderr, parsed.message);
        return parsed.exitCode;
    }
    const CollectorOptions& options = *parsed.options;
    const std::optional<QString> programId = programIdFor(options);
    if (!programId)
        return 2;
    if (programId->toUcs4().size() <= 4)
        print(stderr, QStringLiteral("Warning: Vumo Tallimo sends nothing for a program id of 4 "
                                     "characters or fewer, such as \"%1\".")
                          .arg(*programId));

    Collector collector;
    if (!collector.start(*programId, options.appendTo))
        return 1;
    if (options.count)
        collector.stopAfter(*options.count);
    int exitCode = 0;
    if (options.timeoutMs) {
        QTimer::singleShot(static_cast<int>(*options.timeoutMs), &app, [&] {
            if (options.count && collector.reportsReceived() < *options.count)
                exitCode = 3;
            QCoreApplication::quit();
        });
    }
    QCoreApplication::exec();
    collector.printSummary();
    return exitCode;
}
