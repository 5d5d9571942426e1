#include "MarkloOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace tallimo::marklo {

ParsedMarkloOptions parseMarkloOptions(const QStringList& arguments)
{
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("tallimo::marklo", text);
    };
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Marklo, the teacher's class board: collects the pupils' Vumo Tallimo results."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Show this help."));
    const QCommandLineOption keyFile(
        QStringLiteral("key-file"), tr("Collect for the program id of this key file."), tr("FILE"));
    const QCommandLineOption database(
        QStringLiteral("database"),
        tr("Keep the results in this SQLite file or PostgreSQL database "
           "(postgresql://user@host:port/name; the password comes from ~/.pgpass)."),
        tr("DATABASE"));
    const QCommandLineOption classroom(
        QStringLiteral("classroom"), tr("The classroom name stored with each result."), tr("NAME"));
    parser.addOptions({help, keyFile, database, classroom});
    ParsedMarkloOptions parsed;
    if (!parser.parse(arguments)) {
        parsed.message = parser.errorText() + QLatin1Char('\n') + parser.helpText();
        parsed.exitCode = 2;
        return parsed;
    }
    if (parser.isSet(help)) {
        parsed.message = parser.helpText();
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty()) {
        parsed.message = tr("Unexpected argument: %1").arg(parser.positionalArguments().first());
        parsed.exitCode = 2;
        return parsed;
    }
    parsed.options =
        MarkloOptions{parser.value(keyFile), parser.value(database), parser.value(classroom)};
    return parsed;
}

} // namespace tallimo::marklo
