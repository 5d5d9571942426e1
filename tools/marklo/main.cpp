#include "DatabaseTarget.h"
#include "MarkloOptions.h"
#include "MarkloWindow.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>
#include <cstdio>

using namespace tallimo::marklo;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vumo Tallimo"));
    QApplication::setApplicationName(QStringLiteral("Marklo"));
    QApplication::setDesktopFileName(QStringLiteral(MARKLO_APP_ID));

    const ParsedMarkloOptions parsed = parseMarkloOptions(QApplication::arguments());
    if (!parsed.options) {
        std::fputs(qPrintable(parsed.message + QLatin1Char('\n')),
                   parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    QSettings settings;
    const MarkloOptions& options = *parsed.options;
    if (!options.classroom.isEmpty())
        settings.setValue(QStringLiteral("classroom"), options.classroom);
    const QString database = options.database.isEmpty()
                                 ? settings.value(QStringLiteral("database")).toString()
                                 : options.database;
    QString error;
    const std::optional<DatabaseTarget> target =
        database.isEmpty() ? defaultDatabaseTarget() : parseDatabaseTarget(database, &error);
    if (!target) {
        std::fputs(qPrintable(QStringLiteral("marklo: ") + error + QLatin1Char('\n')), stderr);
        return 2;
    }

    MarkloWindow window;
    if (!window.openDatabase(*target))
        std::fputs(qPrintable(QStringLiteral("marklo: ") + window.lastError() + QLatin1Char('\n')),
                   stderr);
    const QString keyFile = options.keyFile.isEmpty()
                                ? settings.value(QStringLiteral("keyFile")).toString()
                                : options.keyFile;
    window.show();
    if (keyFile.isEmpty())
        QTimer::singleShot(0, &window, &MarkloWindow::showKeyFileDialog);
    else if (!window.collectFor(keyFile) && !options.keyFile.isEmpty())
        std::fputs(
            qPrintable(QStringLiteral("marklo: ") +
                       QCoreApplication::translate(
                           "marklo", "could not start collecting; see the window's status line") +
                       QLatin1Char('\n')),
            stderr);
    return QApplication::exec();
}
