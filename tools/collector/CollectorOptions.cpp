/*
 * Turns the collector's command line into CollectorOptions, or into a message with an exit code:
 * the help text with 0, or a usage error with 2. The options are declared first and parsed, then
 * checked in a fixed order, and the first check that fails ends the parse. The order is: exactly
 * one program-id source, --database with an optional --classroom, then --count and --timeout.
 * Every user-facing text goes through Text::tr in the "CollectorOptions" context.
 */
#include "CollectorOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSysInfo>
#include <limits>

namespace tallimo::collector {

namespace {

// The texts of the command line, in a context of their own for a translation to follow.
class Text {
    // Gives Text a static tr() in the "CollectorOptions" context without making it a QObject.
    Q_DECLARE_TR_FUNCTIONS(CollectorOptions)
};

// Written as ordinary literals: a backslash at the end of a raw string's line would reach the
// catalogue as a joined line, and the translation would never be found.
const char* const kDescription = QT_TRANSLATE_NOOP(
    "CollectorOptions",
    "\n"
    "Collects the results that Vumo Tallimo sends over the classroom network when a\n"
    "round ends, and prints each one as a line of CSV:\n"
    "  name, product, skill level, score, time and date\n"
    "\n"
    "Setting up a classroom:\n"
    "  1. Make a key file once (it holds a new, random program id):\n"
    "       tallimo-collector --new-key-file MarkloKeyFile\n"
    "  2. Copy that file, named exactly MarkloKeyFile, into the folder that holds\n"
    "     Vumo Tallimo on every pupil's computer. Vumo Tallimo then asks for the\n"
    "     pupil's name at the end of a round and sends the result.\n"
    "  3. On the teacher's computer, start collecting and keep it running:\n"
    "       tallimo-collector --key-file MarkloKeyFile --append-to results.csv\n"
    "     Stop it with Ctrl+C. The CSV file opens in any spreadsheet program.\n"
    "\n"
    "On a machine without a screen, the collector can also keep the results in\n"
    "Marklo's database, an SQLite file or a school's PostgreSQL server:\n"
    "  tallimo-collector --key-file MarkloKeyFile --classroom \"Room 4\" \\\n"
    "      --database 'postgresql://teacher@db.school.example/marklo'\n"
    "A PostgreSQL password is never given on the command line: it comes from\n"
    "~/.pgpass, a service file (PGSERVICE) or PGPASSWORD.\n"
    "\n"
    "All computers must be on the same local network, and UDP port 5563 must be\n"
    "allowed in by the teacher's firewall. Results sent while the collector is not\n"
    "running are lost; nothing is sent again.");

// Returns text times scale as a whole number, or nothing when the text is not a number, is not
// above zero (NaN also fails !(value > 0)), or exceeds INT_MAX once scaled. With scale 1000, "1.5"
// gives 1500, but "2147483.648" is refused, so the limit is about 24.8 days.
std::optional<qint64> positiveNumber(const QString& text, double scale)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(value > 0) || value * scale > std::numeric_limits<int>::max())
        return std::nullopt;
    // The cast truncates toward zero.
    return static_cast<qint64>(value * scale);
}

ParsedOptions usageError(const QString& message)
{
    // Exit code 2, with a hint to run --help.
    return {std::nullopt,
            Text::tr("tallimo-collector: %1\nTry 'tallimo-collector --help'.").arg(message), 2};
}

} // namespace

ParsedOptions parseCollectorOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    // trimmed() drops the leading newline of kDescription.
    parser.setApplicationDescription(Text::tr(kDescription).trimmed());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Text::tr("Show this help."));
    const QCommandLineOption keyFile(
        {QStringLiteral("k"), QStringLiteral("key-file")},
        Text::tr("Collect for the program id in line 2 of this key file."), Text::tr("file"));
    const QCommandLineOption newKeyFile(
        QStringLiteral("new-key-file"),
        Text::tr("Write a new key file with a fresh random program id, then collect for "
                 "it. An existing file is never overwritten."),
        Text::tr("file"));
    const QCommandLineOption appendTo(
        {QStringLiteral("o"), QStringLiteral("append-to")},
        Text::tr("Also append every result to this CSV file (a header line is written "
                 "when the file is new)."),
        Text::tr("file"));
    const QCommandLineOption database(
        {QStringLiteral("d"), QStringLiteral("database")},
        Text::tr("Store every result in this database before printing it, as Marklo does: "
                 "an SQLite file (a path, or sqlite:PATH) or "
                 "postgresql://USER@HOST:PORT/DATABASE (?host=/socket/folder, "
                 "?sslmode=..., ?service=... also work)."),
        Text::tr("target"));
    const QCommandLineOption classroom(
        {QStringLiteral("c"), QStringLiteral("classroom")},
        Text::tr("The classroom that the stored results come from (with --database; "
                 "default: this computer's name)."),
        Text::tr("name"));
    const QCommandLineOption count({QStringLiteral("n"), QStringLiteral("count")},
                                   Text::tr("Stop after this many results."), Text::tr("number"));
    const QCommandLineOption timeout(
        {QStringLiteral("t"), QStringLiteral("timeout")},
        Text::tr("Stop after this many seconds (with --count: exit status 3 if fewer "
                 "results arrived)."),
        Text::tr("seconds"));
    // help is an ordinary option here, not addHelpOption, so the help text is returned to the
    // caller instead of being printed by the parser.
    parser.addOptions({help, keyFile, newKeyFile, appendTo, database, classroom, count, timeout});
    const QString programIdName = Text::tr("program-id");
    parser.addPositionalArgument(
        programIdName, Text::tr("Collect for this program id (line 2 of the pupils' key file)."),
        QLatin1Char('[') + programIdName + QLatin1Char(']'));

    // parse(), unlike process(), returns errors as text instead of exiting; arguments[0] is taken
    // as the program name.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    // --help wins over every later check, even a missing program id.
    if (parser.isSet(help))
        return {std::nullopt, parser.helpText(), 0};

    CollectorOptions options;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return usageError(Text::tr("give only one program id"));
    options.programId = positional.value(0);
    options.keyFile = parser.value(keyFile);
    options.newKeyFile = parser.value(newKeyFile);
    options.appendTo = parser.value(appendTo);
    // Counts the program-id sources. For example, a program id together with --key-file gives 2
    // and is refused, and no source at all gives 0.
    const int sources =
        int(!positional.isEmpty()) + int(parser.isSet(keyFile)) + int(parser.isSet(newKeyFile));
    if (sources != 1)
        return usageError(
            Text::tr("give exactly one of: a program id, --key-file or --new-key-file"));
    // An empty argument "" still counts as a source above, so it has to be refused here.
    if (!positional.isEmpty() && options.programId.isEmpty())
        return usageError(Text::tr("the program id is empty"));
    if (parser.isSet(database)) {
        QString error;
        // On failure parseDatabaseTarget fills error, and that text becomes the usage message.
        options.database = store::parseDatabaseTarget(parser.value(database), &error);
        if (!options.database)
            return usageError(error);
        // Without --classroom, the computer's host name is used.
        options.classroom =
            parser.isSet(classroom) ? parser.value(classroom) : QSysInfo::machineHostName();
    } else if (parser.isSet(classroom)) {
        return usageError(Text::tr("--classroom goes with --database"));
    }
    if (parser.isSet(count)) {
        const QString text = parser.value(count);
        bool ok = false;
        // toLongLong rejects "2.5" and any text that is not a whole number; 0 and negative values
        // fail the check below.
        const qint64 value = text.toLongLong(&ok);
        if (!ok || value < 1)
            return usageError(Text::tr("--count needs a whole number of 1 or more"));
        options.count = value;
    }
    if (parser.isSet(timeout)) {
        // Converts seconds to milliseconds.
        options.timeoutMs = positiveNumber(parser.value(timeout), 1000.0);
        if (!options.timeoutMs)
            return usageError(
                Text::tr("--timeout needs a number of seconds above 0 (at most 24 days)"));
    }
    // Success: an empty message and exit code 0.
    return {options, {}, 0};
}

} // namespace tallimo::collector
