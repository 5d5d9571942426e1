/*
 * Builds a pseudo-translation catalogue in four steps. lupdate extracts every string under a
 * source folder into a .ts file, and readCatalogue parses that into contexts and messages.
 * writeCatalogue writes a second .ts whose translation of each message is lengthened(source), and
 * lrelease compiles it to a .qm. makePseudoCatalogue runs the steps in that order, stops at the
 * first failure and leaves the reason in the caller's error string, which must not be null.
 */
#include "PseudoCatalogue.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace tallimo::test {
namespace {
// One message as read from the extracted catalogue; numerus marks a plural message, whose
// translation must be written as numerus forms.
struct Message {
    QString source;
    QString comment;
    bool numerus = false;
};

struct Context {
    QString name;
    QList<Message> messages;
};

// Merged channels make readAll return the tool's output and errors together. Success needs the
// tool to finish within 60 s, exit normally and return code 0; a tool that hangs or cannot start
// fails with Qt's error text appended.
bool run(const QString& program, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return true;
    *error = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll()) +
             process.errorString();
    return false;
}

QList<Context> readCatalogue(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Context> contexts;
    QXmlStreamReader reader(&file);
    // Only start elements matter: each context opens a new Context, and name, message, source and
    // comment fill the last context or its last message, so the order of elements carries the
    // nesting.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto element = reader.name();
        if (element == QLatin1String("context")) {
            contexts.append(Context{});
        } else if (element == QLatin1String("name") && !contexts.isEmpty()) {
            contexts.last().name = reader.readElementText();
        } else if (element == QLatin1String("message") && !contexts.isEmpty()) {
            contexts.last().messages.append(
                Message{{}, {}, reader.attributes().value(QLatin1String("numerus")) == u"yes"});
        } else if (element == QLatin1String("source") && !contexts.isEmpty()) {
            contexts.last().messages.last().source = reader.readElementText();
        } else if (element == QLatin1String("comment") && !contexts.isEmpty()) {
            contexts.last().messages.last().comment = reader.readElementText();
        }
    }
    // A parse error keeps the contexts read so far; a file that cannot be opened returns none.
    if (reader.hasError())
        *error = reader.errorString();
    return contexts;
}

bool writeCatalogue(const QString& path, const QList<Context>& contexts)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // German has two plural forms, matching the two numerusform entries written below for each
    // plural message.
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("de"));
    for (const Context& context : contexts) {
        writer.writeStartElement(QStringLiteral("context"));
        writer.writeTextElement(QStringLiteral("name"), context.name);
        for (const Message& message : context.messages) {
            writer.writeStartElement(QStringLiteral("message"));
            if (message.numerus)
                writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            writer.writeTextElement(QStringLiteral("source"), message.source);
            if (!message.comment.isEmpty())
                writer.writeTextElement(QStringLiteral("comment"), message.comment);
            const QString translation = lengthened(message.source);
            if (message.numerus) {
                writer.writeStartElement(QStringLiteral("translation"));
                for (int form = 0; form < 2; ++form)
                    writer.writeTextElement(QStringLiteral("numerusform"), translation);
                writer.writeEndElement();
            } else {
                writer.writeTextElement(QStringLiteral("translation"), translation);
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return file.flush();
}
} // namespace

QString lengthened(const QString& english)
{
    static const QString kFiller[] = {QStringLiteral("Ëxträ"), QStringLiteral("wördé"),
                                      QStringLiteral("längér")};
    // Length plus two fifths, rounded up: for "Score: %1", 9 + (18 + 4) / 5 = 13.
    const qsizetype wanted = english.size() + (english.size() * 2 + 4) / 5;
    qsizetype firstLetter = 0;
    // Skipping leading blanks puts the accented capitals after them; a text that is empty or all
    // blanks gets them at its end.
    while (firstLetter < english.size() && english.at(firstLetter).isSpace())
        ++firstLetter;
    QString text = english;
    text.insert(firstLetter, QStringLiteral("ÄÉÑ"));
    // The three added letters count toward wanted. "ÄÉÑScore: %1" has 12 of 13 and gains " Ëxträ",
    // while "OK" (wanted 3) becomes "ÄÉÑOK" with no filler. Filler words repeat in turn.
    for (int word = 0; text.size() < wanted; ++word)
        text += QLatin1Char(' ') + kFiller[word % std::size(kFiller)];
    return text;
}

QString makePseudoCatalogue(const QString& sourceDir, const QString& folder, QString* error)
{
    const QString extracted = folder + QStringLiteral("/extracted.ts");
    const QString source = folder + QStringLiteral("/tallimo_pseudo.ts");
    const QString compiled = folder + QStringLiteral("/tallimo_pseudo.qm");
    if (!run(QStringLiteral(TALLIMO_LUPDATE),
             {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
              sourceDir, QStringLiteral("-ts"), extracted},
             error))
        return {};
    const QList<Context> contexts = readCatalogue(extracted, error);
    // An empty result either carries the read error already set or means lupdate found no strings.
    if (contexts.isEmpty()) {
        if (error->isEmpty())
            *error = QStringLiteral("no strings found under ") + sourceDir;
        return {};
    }
    if (!writeCatalogue(source, contexts)) {
        *error = QStringLiteral("cannot write ") + source;
        return {};
    }
    if (!run(QStringLiteral(TALLIMO_LRELEASE),
             {QStringLiteral("-silent"), source, QStringLiteral("-qm"), compiled}, error))
        return {};
    return compiled;
}

} // namespace tallimo::test
