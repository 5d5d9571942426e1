/*
 * Starts the collector from the command line: it parses the options, resolves the program id and
 * opens the CSV file and database that the options name. It then runs the event loop until the
 * collector stops or the timeout fires, and finishes the recorder before the summaries print. The
 * exit code tells the outcome: 0 when done, 1 when a file, the database or the start failed, 2
 * without a program id, 3 when the timeout came before the asked count, and 4 when results went
 * unstored.
 */
#include "Collector.h"
#include "CollectorOptions.h"
#include "CollectorTranslations.h"
#include "TerminalText.h"
#include "receiver/ProgramIdResolver.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

using namespace tallimo;
using namespace tallimo::collector;

namespace {

// A key file wins over a new key file, and either wins over a given program id.
ResolvedProgramId resolve(const CollectorOptions& options)
{
    if (!options.keyFile.isEmpty())
        return resolveProgramId(ProgramIdSource::KeyFile, options.keyFile);
    if (!options.newKeyFile.isEmpty())
        return resolveProgramId(ProgramIdSource::NewKeyFile, options.newKeyFile);
    return resolveProgramId(ProgramIdSource::Given, options.programId);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallimo-collector"));
    installCollectorTranslations();

    const ParsedOptions parsed = parseCollectorOptions(QCoreApplication::arguments());
    if (!parsed.options) {
        // Without options, exit code 0 sends the parser's message to stdout; any other code sends
        // it to stderr.
        printLines(parsed.exitCode == 0 ? stdout : stderr, parsed.message);
        return parsed.exitCode;
    }
    const CollectorOptions& options = *parsed.options;
    const ResolvedProgramId resolved = resolve(options);
    if (!resolved.ok()) {
        printLines(stderr, QStringLiteral("tallimo-collector: ") + resolved.error);
        return 2;
    }
    for (const QString& notice : resolved.notices)
        printLines(stderr, notice);
    for (const QString& warning : resolved.warnings)
        printLines(stderr,
                   QCoreApplication::translate("tallimo-collector", "Warning: %1").arg(warning));

    Collector collector;
    ReportRecorder& recorder = collector.recorder();
    if (!options.appendTo.isEmpty() && !recorder.openCsvFile(options.appendTo))
        return 1;
    if (options.database) {
        if (!recorder.openDatabase(*options.database, options.classroom))
            return 1;
        printLines(stderr, QCoreApplication::translate("tallimo-collector",
                                                       "Storing the results in %1 (classroom "
                                                       "\"%2\").")
                               .arg(options.database->describe(), options.classroom));
    }
    if (!collector.start(resolved.programId))
        return 1;
    // The count is set after start, so stopping counts reports from the first one on.
    if (options.count)
        collector.stopAfter(*options.count);
    int exitCode = 0;
    if (options.timeoutMs) {
        // The lambda captures exitCode, options and collector by reference; they outlive it
        // because exec runs inside main.
        QTimer::singleShot(static_cast<int>(*options.timeoutMs), &app, [&] {
            if (options.count && collector.reportsReceived() < *options.count)
                exitCode = 3;
            QCoreApplication::quit();
        });
    }
    QCoreApplication::exec();
    recorder.finish();
    collector.printSummary();
    // Unstored results replace any code 3 from the timeout with 4.
    if (recorder.resultsUnstored() > 0) {
        recorder.printUnstoredSummary();
        exitCode = 4;
    }
    return exitCode;
}
