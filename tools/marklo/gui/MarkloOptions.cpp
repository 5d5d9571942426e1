/*
 * Turns the command-line arguments into a ParsedMarkloOptions. Help, a parse error, a stray
 * positional argument or any refused combination leaves options empty and carries a message with
 * exit code 0 for help or 2 for errors. Otherwise the key file, database and classroom are always
 * set. At most one exchange command is built from --import-class-list, --export, --export-pupil or
 * --erase-pupil, with --export's format and any --grade name checked against their known sets and
 * --from/--to checked as days. The helper options --output, --from, --to, --grade and --yes are
 * refused when no such command is given.
 */
#include "MarkloOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace tallimo::marklo {

ParsedMarkloOptions parseMarkloOptions(const QStringList& arguments)
{
    // A free function has no QObject::tr, so texts are translated in the "tallimo::marklo"
    // context.
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("tallimo::marklo", text);
    };
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Marklo, the teacher's class board: collects the pupils' Vumo Tallimo results."));
    // Help is declared as an ordinary option, so -h and --help return the help text with exit code
    // 0 instead of the parser printing it and exiting itself.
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
    const QCommandLineOption importList(
        QStringLiteral("import-class-list"),
        tr("Import the classroom's class list: a OneRoster roster (its folder or manifest.csv), a "
           "Moodle participants export, or a list of names; then stop."),
        tr("FILE"));
    const QCommandLineOption exportFormat(
        QStringLiteral("export"),
        tr("Write the classroom's results as csv, xlsx, moodle (grade import) or oneroster "
           "(gradebook folder) to --output; then stop."),
        tr("FORMAT"));
    const QCommandLineOption output(QStringLiteral("output"),
                                    tr("The file or folder an export writes."), tr("PATH"));
    const QCommandLineOption from(QStringLiteral("from"),
                                  tr("Export from this day on (YYYY-MM-DD)."), tr("DATE"));
    const QCommandLineOption to(QStringLiteral("to"), tr("Export up to this day (YYYY-MM-DD)."),
                                tr("DATE"));
    const QCommandLineOption grade(
        QStringLiteral("grade"),
        tr("The grade of a mode in moodle and oneroster exports: latest, best or average "
           "(the default)."),
        tr("CHOICE"));
    const QCommandLineOption exportPupil(
        QStringLiteral("export-pupil"),
        tr("Write everything stored about this pupil to --output as JSON; then stop."), tr("NAME"));
    const QCommandLineOption erasePupil(
        QStringLiteral("erase-pupil"),
        tr("Erase every result, spelling and class-list entry of this pupil (with --yes); then "
           "stop."),
        tr("NAME"));
    const QCommandLineOption yes(QStringLiteral("yes"), tr("Confirm an erasure."));
    parser.addOptions({help, keyFile, database, classroom, importList, exportFormat, output, from,
                       to, grade, exportPupil, erasePupil, yes});
    ParsedMarkloOptions parsed;
    if (!parser.parse(arguments)) {
        // The parser's error is followed by the full help, and the program stops with exit code 2.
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
    // The plain options are filled before the command checks. refuse clears them again, so a
    // refused command never leaves half-valid options behind.
    parsed.options =
        MarkloOptions{parser.value(keyFile), parser.value(database), parser.value(classroom), {}};
    // refuse returns a copy of parsed, so every check can end with "return refuse(...)".
    const auto refuse = [&](const QString& message) {
        parsed.options.reset();
        parsed.message = message;
        parsed.exitCode = 2;
        return parsed;
    };
    using exchange::ExchangeCommand;
    ExchangeCommand command;
    int actions = 0;
    // Each action option that is set sets command.action and bumps the count. Only a count of
    // exactly one goes on, so the last-wins assignment never matters.
    for (const auto& [option, action] :
         {std::pair{&importList, ExchangeCommand::Action::ImportClassList},
          std::pair{&exportFormat, ExchangeCommand::Action::Export},
          std::pair{&exportPupil, ExchangeCommand::Action::ExportPupil},
          std::pair{&erasePupil, ExchangeCommand::Action::ErasePupil}}) {
        if (parser.isSet(*option)) {
            command.action = action;
            ++actions;
        }
    }
    if (actions == 0) {
        // Without an action, any helper option is refused by its first name: a lone "--output x"
        // gives "--output belongs to --export, ...".
        for (const QCommandLineOption* option : {&output, &from, &to, &grade, &yes}) {
            if (parser.isSet(*option))
                return refuse(tr("--%1 belongs to --export, --export-pupil or --erase-pupil")
                                  .arg(option->names().constFirst()));
        }
        return parsed;
    }
    if (actions > 1)
        return refuse(tr("Give one of --import-class-list, --export, --export-pupil and "
                         "--erase-pupil at a time"));
    // The format is checked only when --export is given. --grade, --from and --to are parsed
    // whenever they appear alongside any of the four actions.
    if (parser.isSet(exportFormat)) {
        const auto format = exchange::exportFormatNamed(parser.value(exportFormat));
        if (!format)
            return refuse(tr("Unknown export format %1: choose csv, xlsx, moodle or oneroster")
                              .arg(parser.value(exportFormat)));
        command.format = *format;
    }
    if (parser.isSet(grade)) {
        const auto choice = exchange::gradeChoiceNamed(parser.value(grade));
        if (!choice)
            return refuse(
                tr("Unknown grade %1: choose latest, best or average").arg(parser.value(grade)));
        command.choice = *choice;
    }
    // Each day must be a valid ISO day: a text with month 13, or any other form, is refused with
    // its own text in the message.
    for (const auto& [option, day] :
         {std::pair{&from, &command.period.from}, std::pair{&to, &command.period.to}}) {
        if (!parser.isSet(*option))
            continue;
        *day = QDate::fromString(parser.value(*option), Qt::ISODate);
        if (!day->isValid())
            return refuse(tr("%1 is not a day: write it as YYYY-MM-DD").arg(parser.value(*option)));
    }
    // The order is compared only when both ends are given. One open end is allowed, and equal days
    // pass.
    if (command.period.from.isValid() && command.period.to.isValid() &&
        command.period.from > command.period.to)
        return refuse(tr("--from is after --to"));
    command.file = parser.value(importList);
    command.output = parser.value(output);
    // At most one of the two pupil options is set here; with neither, pupil is the empty value.
    command.pupil =
        parser.isSet(exportPupil) ? parser.value(exportPupil) : parser.value(erasePupil);
    command.classroom = parser.value(classroom);
    // This only records --yes; nothing here requires it for --erase-pupil.
    command.confirmed = parser.isSet(yes);
    parsed.options->command = command;
    return parsed;
}

} // namespace tallimo::marklo
