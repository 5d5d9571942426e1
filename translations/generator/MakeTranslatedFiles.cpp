// Writes the texts of the help pages, desktop entries and metainfo for lupdate, and writes those
// files again in each language from the built catalogues:
//   tallimo_make_translated_files texts <out.cpp> [help-page|desktop-entry|metainfo <file>]...
//   tallimo_make_translated_files help-page <page.txt> <out.txt> <catalogue.qm> [NAME=value]...
//   tallimo_make_translated_files desktop-entry|metainfo <in> <out> [<language>=<catalogue.qm>]...
// A help page's @NAME@ placeholders are filled with the values given, as the English pages are.

#include "TranslatableTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

using namespace tallimo::TranslatableTexts;

namespace {

// Reads the whole file as UTF-8. On failure it prints the path and gives nullopt, which each
// caller turns into status 1.
std::optional<QString> readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read %s\n", qPrintable(path));
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

// Truncates the file first, so a shorter output leaves nothing of the old one; a short write
// counts as a failure just as a failed open does.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The translators live as long as the program; a Translate only refers to one.
std::optional<Translate> catalogue(const QString& path)
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path)) {
        std::fprintf(stderr, "Cannot load the catalogue %s\n", qPrintable(path));
        return std::nullopt;
    }
    QTranslator* loaded = translator.get();
    translators.push_back(std::move(translator));
    // The text is looked up by its UTF-8 bytes. QTranslator gives an empty string for a text the
    // catalogue lacks, and every caller reads empty as untranslated.
    return [loaded](const char* context, const QString& text) {
        return loaded->translate(context, text.toUtf8().constData());
    };
}

// The arguments are the output path, then kind and file pairs, so the loop steps by two from index
// 1. For example, ["out.cpp", "help-page", "a.txt", "metainfo", "m.xml"] takes the pairs at 1–2
// and 3–4. An unreadable input gives 1 and an unknown kind gives 2 (the usage message). Nothing is
// written unless every input was read.
int writeTexts(const QStringList& arguments)
{
    QByteArray lines;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        const std::optional<QString> text = readText(arguments.at(i + 1));
        if (!text)
            return 1;
        const QString& kind = arguments.at(i);
        if (kind == QLatin1String("help-page"))
            lines += translateNoopLines(kHelpPageContext, helpParagraphs(*text));
        else if (kind == QLatin1String("desktop-entry"))
            lines += translateNoopLines(kDesktopEntryContext, desktopEntryTexts(*text));
        else if (kind == QLatin1String("metainfo"))
            lines += translateNoopLines(kAppStreamContext, metainfoTexts(*text));
        else
            return 2;
    }
    return writeBytes(arguments.at(0), translateNoopSource(lines)) ? 0 : 1;
}

int writeHelpPage(const QStringList& arguments)
{
    // Both the page and the catalogue are loaded before the check, so a failure of each is
    // reported in one run.
    const std::optional<QString> page = readText(arguments.at(0));
    const std::optional<Translate> translate = catalogue(arguments.at(2));
    if (!page || !translate)
        return 1;
    QString translated = translatedHelpPage(*page, *translate);
    // Each argument after the catalogue is NAME=value. An index of -1 (no '=') or 0 (empty name)
    // gives status 2. For example, NAME=Tallimo replaces every "@NAME@", including placeholders
    // that came from the translation.
    for (const QString& value : arguments.mid(3)) {
        const qsizetype equals = value.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return 2;
        translated.replace(QLatin1Char('@') + value.left(equals) + QLatin1Char('@'),
                           value.mid(equals + 1));
    }
    return writeBytes(arguments.at(1), translated.toUtf8()) ? 0 : 1;
}

// The arguments are <in>, <out>, then code=catalogue pairs; their order sets the order of the
// translated lines. A malformed pair or an unloadable catalogue gives 1, not the usage message.
int writeInLanguages(const QString& kind, const QStringList& arguments)
{
    const std::optional<QString> text = readText(arguments.at(0));
    if (!text)
        return 1;
    QList<Language> languages;
    for (const QString& value : arguments.mid(2)) {
        const qsizetype equals = value.indexOf(QLatin1Char('='));
        const std::optional<Translate> translate = catalogue(value.mid(equals + 1));
        if (equals <= 0 || !translate)
            return 1;
        languages << Language{value.left(equals), *translate};
    }
    const QString written = kind == QLatin1String("metainfo")
                                ? translatedMetainfo(*text, languages)
                                : translatedDesktopEntry(*text, languages);
    return writeBytes(arguments.at(1), written.toUtf8()) ? 0 : 1;
}

} // namespace

// The program name is dropped, and each command needs a minimum count of arguments. "texts" needs
// an odd count: "texts out.cpp" (1) writes a file with no texts, while bare "texts" (0) falls
// through to usage.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString command = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    int status = 2;
    if (command == QLatin1String("texts") && rest.size() % 2 == 1)
        status = writeTexts(rest);
    else if (command == QLatin1String("help-page") && rest.size() >= 3)
        status = writeHelpPage(rest);
    else if ((command == QLatin1String("desktop-entry") || command == QLatin1String("metainfo")) &&
             rest.size() >= 2)
        status = writeInLanguages(command, rest);
    // Status 2 comes either from a command line no branch accepted or from a handler that met a
    // malformed argument.
    if (status == 2)
        std::fprintf(stderr, "usage: see the top of MakeTranslatedFiles.cpp\n");
    return status;
}
