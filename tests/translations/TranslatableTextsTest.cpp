/*
 * Checks the TranslatableTexts functions that pull translatable texts out of help pages, desktop
 * entries and metainfo files, and merge translations back into them. Each merge test builds its
 * Translate callback from a small hash through catalogue(), so a text is found only under its
 * exact context and text. This shows the context each kind of file uses: "HelpPage",
 * "DesktopEntry" or "AppStream". The extraction tests fix the exact form of a catalogue key, and
 * the merge tests fix which parts of a file must stay untouched. The last test checks the C++
 * lines written for lupdate to scan.
 */
#include "TranslatableTexts.h"

#include <QHash>
#include <QTest>

using namespace tallimo::TranslatableTexts;

namespace {
// A catalogue as a table: "context|text" -> translation.
Translate catalogue(const QHash<QString, QString>& table)
{
    // The table is captured by value, so the callback outlives the caller's hash. A missing key
    // yields QHash::value's empty QString, which the merge tests expect to leave the original text
    // alone.
    return [table](const char* context, const QString& text) {
        // The key is the context, a bar and the text, for example "HelpPage|Welcome".
        return table.value(QLatin1String(context) + QLatin1Char('|') + text);
    };
}
} // namespace

class TranslatableTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Paragraphs are split at lines holding only white space. Inside a paragraph the lines stay
    // joined by "\n", with trailing spaces removed but leading indents kept.
    void cutsHelpPagesIntoParagraphs_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("paragraphs");

        // "Title  " loses its trailing spaces, and "First line \nsecond line" stays one paragraph
        // with the space before its newline removed.
        QTest::newRow("lines joined, trailing space dropped")
            << "Title  \n\nFirst line \nsecond line\n"
            << QStringList{"Title", "First line\nsecond line"};
        // Lines of "   " and "\t" count as blank, so three separating lines give a single split.
        QTest::newRow("lines of white space separate, indents stay")
            << "One\n   \n\t\n\n  Two\n    three\n"
            << QStringList{"One", "  Two\n    three"};
        QTest::newRow("no newline at the end") << "One\n\nTwo" << QStringList{"One", "Two"};
        // Blank lines at either end produce no empty paragraphs.
        QTest::newRow("blank lines first and last") << "\n\nOne\n\n\n" << QStringList{"One"};
        // An empty page gives an empty list, not one empty paragraph.
        QTest::newRow("an empty page") << "" << QStringList{};
    }
    void cutsHelpPagesIntoParagraphs()
    {
        QFETCH(QString, page);
        // QTEST compares the result with the "paragraphs" column of the current row.
        QTEST(helpParagraphs(page), "paragraphs");
    }

    // Translated paragraphs replace the originals; the rest of the page stays byte for byte.
    void translatesAHelpPageParagraphByParagraph()
    {
        // The page mixes trailing spaces, an indented line, a separator line holding a single
        // space and a paragraph with no translation, so the expected text shows exactly which
        // bytes survive the merge.
        const QString page =
            QStringLiteral("Welcome  \n\n  Pick a mode \nand start.\n \n\nNot in the "
                           "catalogue @TALLIMO_PRODUCT_URL@\n");
        // The "DesktopEntry|Welcome" entry would only be used if help pages were looked up in the
        // wrong context. The second key has its trailing space removed but its indent kept, the
        // same form helpParagraphs produces.
        const Translate translate =
            catalogue({{"HelpPage|Welcome", "Willkommen"},
                       {"HelpPage|  Pick a mode\nand start.", "  Wähle eine Übung\nund beginne."},
                       {"DesktopEntry|Welcome", "wrong context"}});
        // Only paragraph bodies change: "Welcome  " becomes "Willkommen" without the trailing
        // spaces, while the " " separator line, the newlines and the untranslated paragraph are
        // copied as they were.
        QCOMPARE(translatedHelpPage(page, translate),
                 QStringLiteral("Willkommen\n\n  Wähle eine Übung\nund beginne.\n \n\nNot in the "
                                "catalogue @TALLIMO_PRODUCT_URL@\n"));
    }

    void addsEachLanguageToADesktopEntry()
    {
        const QString entry =
            QStringLiteral("[Desktop Entry]\nName=Vumo Tallimo\nGenericName=Fraction "
                           "Drill\nComment=Practise fractions\nKeywords=fractions;"
                           "school;\nExec=vumo-tallimo\n");
        // Only GenericName, Comment and Keywords are offered for translation; Name and Exec are
        // not.
        QCOMPARE(desktopEntryTexts(entry),
                 (QStringList{"Fraction Drill", "Practise fractions", "fractions;school;"}));

        const QList<Language> languages = {
            {"de", catalogue({{"DesktopEntry|Fraction Drill", "Bruchrechentrainer"},
                              {"DesktopEntry|Practise fractions", "Brüche üben"},
                              {"DesktopEntry|fractions;school;", "Brüche;Schule;"}})},
            {"fr", catalogue({{"DesktopEntry|Practise fractions", "S'entraîner aux fractions"}})},
            {"pt_BR", catalogue({{"DesktopEntry|Practise fractions", "Praticar frações"}})}};
        // Each translated line follows its original key line, one per language in list order (de,
        // fr, pt_BR). A language with no translation for a key, such as fr for GenericName, adds
        // no line for it.
        QCOMPARE(translatedDesktopEntry(entry, languages),
                 QStringLiteral("[Desktop Entry]\nName=Vumo Tallimo\nGenericName=Fraction Drill\n"
                                "GenericName[de]=Bruchrechentrainer\nComment=Practise fractions\n"
                                "Comment[de]=Brüche üben\nComment[fr]=S'entraîner aux fractions\n"
                                "Comment[pt_BR]=Praticar frações\n"
                                "Keywords=fractions;school;\nKeywords[de]=Brüche;Schule;\n"
                                "Exec=vumo-tallimo\n"));
    }

    void addsEachLanguageToMetainfo()
    {
        const QString metainfo = QStringLiteral(
            "<component>\n  <name>Vumo Tallimo</name>\n  <summary>Practise fractions</summary>\n"
            "  <description>\n    <p>\n      Ten problems,\n      one round.\n    </p>\n"
            "    <ul>\n      <li>Reduce</li>\n    </ul>\n  </description>\n</component>\n");
        // The paragraph's line break and indentation collapse into one space, giving "Ten
        // problems, one round."; the name is not offered.
        QCOMPARE(metainfoTexts(metainfo),
                 (QStringList{"Practise fractions", "Ten problems, one round.", "Reduce"}));

        const QList<Language> languages = {
            {"de", catalogue({{"AppStream|Practise fractions", "Brüche üben"},
                              {"AppStream|Ten problems, one round.", "Aufgaben < 11 & Runden"}})},
            {"es", catalogue({{"AppStream|Reduce", "Simplificar"}})}};
        // Each translation is inserted after its original element at the same indent, with an
        // xml:lang attribute. The paragraph goes on one line, and its "<" and "&" are written as
        // "&lt;" and "&amp;".
        QCOMPARE(
            translatedMetainfo(metainfo, languages),
            QStringLiteral("<component>\n  <name>Vumo Tallimo</name>\n  <summary>Practise "
                           "fractions</summary>\n"
                           "  <summary xml:lang=\"de\">Brüche üben</summary>\n  <description>\n"
                           "    <p>\n      Ten problems,\n      one round.\n    </p>\n"
                           "    <p xml:lang=\"de\">Aufgaben &lt; 11 &amp; Runden</p>\n    <ul>\n"
                           "      <li>Reduce</li>\n      <li xml:lang=\"es\">Simplificar</li>\n"
                           "    </ul>\n  </description>\n</component>\n"));
    }

    // lupdate reads the texts back exactly: quotes, backslashes, line ends and UTF-8 survive.
    void writesTextsAsCppThatLupdateReads()
    {
        // A quote becomes \", a backslash \\, a newline \n and a tab \t, while the non-ASCII
        // character stays as its raw UTF-8 bytes. The line is indented four spaces and ends with
        // "),\n".
        QCOMPARE(translateNoopLines("HelpPage", {QStringLiteral("Say \"½\" \\ then\nstop\t.")}),
                 QByteArray("    QT_TRANSLATE_NOOP(\"HelpPage\", \"Say \\\"\xc2\xbd\\\" \\\\ "
                            "then\\nstop\\t.\"),\n"));
    }
};

// Runs the slots under a QCoreApplication without a GUI; the .moc include after it is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TranslatableTextsTest)
#include "TranslatableTextsTest.moc"
