#include "DatabaseTarget.h"
#include "ExchangeCommand.h"
#include "MarkloOptions.h"
#include "MarkloSettings.h"
#include "MarkloTranslations.h"
#include "MarkloWindow.h"
#include "ResultJournal.h"
#include "StoreNames.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

using namespace tallimo::marklo;

namespace {

void nameTheApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Vumo Tallimo"));
    QCoreApplication::setApplicationName(QStringLiteral("Marklo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MARKLO_VERSION));
}

// The help is text, and the commands for the school's systems (a nightly job runs them) need no
// display either: both are answered before the windowing starts.
bool needsNoDisplay(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option :
             {"-h", "--help", "--import-class-list", "--export", "--erase-pupil"}) {
            const bool prefix = std::strlen(option) > 6; // "--export" covers "--export-pupil"
            if (prefix ? std::strncmp(argv[i], option, std::strlen(option)) == 0
                       : std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

// The database the options name, else the one in the settings, else this user's SQLite file;
// nothing, with the reason on the error stream, for an address that is refused.
std::optional<DatabaseTarget> chosenDatabase(const MarkloOptions& options,
                                             const MarkloSettings& settings)
{
    const QString database = options.database.isEmpty() ? settings.database() : options.database;
    QString error;
    const std::optional<DatabaseTarget> target =
        database.isEmpty() ? defaultDatabaseTarget() : parseDatabaseTarget(database, &error);
    if (!target)
        std::fputs(qPrintable(QStringLiteral("marklo: ") + error + QLatin1Char('\n')), stderr);
    return target;
}

int runCommand(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    nameTheApplication();
    installMarkloTranslations();
    const ParsedMarkloOptions parsed = parseMarkloOptions(QCoreApplication::arguments());
    if (!parsed.options || !parsed.options->command) {
        std::fputs(qPrintable(parsed.message + QLatin1Char('\n')),
                   parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const MarkloSettings settings;
    tallimo::exchange::ExchangeCommand command = *parsed.options->command;
    // A pupil's data is sought in every classroom unless one is named.
    using Action = tallimo::exchange::ExchangeCommand::Action;
    const bool forAClass =
        command.action == Action::ImportClassList || command.action == Action::Export;
    if (command.classroom.isEmpty() && forAClass)
        command.classroom = settings.classroom();
    command.journalPath = defaultJournalPath();
    command.rule = settings.strugglingRule();
    const std::optional<DatabaseTarget> target = chosenDatabase(*parsed.options, settings);
    if (!target)
        return 2;
    const tallimo::exchange::ExchangeOutcome outcome =
        tallimo::exchange::runExchangeCommand(command, *target);
    std::fputs(qPrintable((outcome.exitCode == 0 ? QString() : QStringLiteral("marklo: ")) +
                          outcome.message + QLatin1Char('\n')),
               outcome.exitCode == 0 ? stdout : stderr);
    return outcome.exitCode;
}

} // namespace

int main(int argc, char* argv[])
{
    if (needsNoDisplay(argc, argv))
        return runCommand(argc, argv);
    QApplication app(argc, argv);
    nameTheApplication();
    installMarkloTranslations();
    QApplication::setDesktopFileName(QStringLiteral(MARKLO_APP_ID));

    const ParsedMarkloOptions parsed = parseMarkloOptions(QApplication::arguments());
    if (!parsed.options) {
        std::fputs(qPrintable(parsed.message + QLatin1Char('\n')),
                   parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    MarkloSettings settings;
    const MarkloOptions& options = *parsed.options;
    if (!options.classroom.isEmpty())
        settings.setClassroom(options.classroom);
    const std::optional<DatabaseTarget> target = chosenDatabase(options, settings);
    if (!target)
        return 2;

    MarkloWindow window;
    QObject::connect(window.board(), &ClassBoard::loaded, &window, [&window](bool ok) {
        if (!ok)
            std::fputs(
                qPrintable(QStringLiteral("marklo: ") + window.lastError() + QLatin1Char('\n')),
                stderr);
    });
    window.openDatabase(*target);
    window.show();
    // A key file named on the command line is for this run only; the one chosen in the window
    // is kept for the next start.
    if (!options.keyFile.isEmpty()) {
        if (!window.collectFor(options.keyFile, MarkloWindow::Remember::No))
            std::fputs(qPrintable(QStringLiteral("marklo: ") +
                                  QCoreApplication::translate(
                                      "marklo",
                                      "could not start collecting; see the window's status line") +
                                  QLatin1Char('\n')),
                       stderr);
    } else if (const QString remembered = settings.keyFile(); !remembered.isEmpty()) {
        window.collectFor(remembered);
    } else {
        QTimer::singleShot(0, &window, &MarkloWindow::showKeyFileDialog);
    }
    return QApplication::exec();
}
