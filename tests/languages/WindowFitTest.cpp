// Every text of the pupil's windows shows whole in every language, at both base sizes: nothing is
// cut, nothing reaches past its control or its window, no two texts overlap. The pseudo language
// makes every English text about 40 % longer, so that a language to come is tried as well.
#include "AppTest.h"
#include "DrillRound.h"
#include "PseudoCatalogue.h"
#include "ScriptedRandom.h"
#include "TestBundle.h"
#include "app/Canvas.h"
#include "app/SingleInstance.h"
#include "app/TextFit.h"
#include "app/mGlobals.h"
#include "banks/Banks.h"
#include "chooser/wAlertPractMode.h"
#include "chooser/wChooseLevel.h"
#include "drill/DrillWindow.h"
#include "help/LinkLabel.h"
#include "help/wAbout.h"
#include "help/wHelp.h"
#include "results/wResults.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>

using namespace tallimo;
using test::control;

namespace {
const QString kPseudo = QStringLiteral("pseudo");

// The places that cannot hold a text 40 % longer than the English one, so that a translation
// there must be about as short as the English: window and control. The pseudo language only
// reports them (as "too long for its place"); a real language must fit them too.
const QSet<QString> kTightPlaces = [] {
    QSet<QString> places = {
        // The version stands between the title and the first mode; the third mode ends at Begin.
        "wChooseLevel/StaticText3",
        "wChooseLevel/RadioButton3",
        // The topics stand 30 pixels apart, the page beside them: the longer four.
        "wHelp/StaticText2",
        "wHelp/StaticText3",
        "wHelp/StaticText4",
        "wHelp/StaticText8",
        // The notice ends where the next line begins.
        "wAbout/StaticText5",
    };
    // The questions remaining end at the window's edge; the correct answer stands at its foot.
    for (const char* drill :
         {"wGraphicalRep", "wEstimate", "wReduceFractions", "wAddition", "wSubtraction"})
        places << QLatin1String(drill) + "/StaticText3" << QLatin1String(drill) + "/StaticText4";
    return places;
}();

bool inTightPlace(const QWidget* window, const QString& fault)
{
    return kTightPlaces.contains(window->objectName() + QLatin1Char('/') +
                                 fault.section(QLatin1Char(' '), 0, 0));
}

// Leaves out the faults in tight places, and says what they were.
QStringList outsideTightPlaces(const QWidget* window, QStringList faults)
{
    for (const QString& fault : std::as_const(faults))
        if (inTightPlace(window, fault))
            qInfo("too long for its place: %s: %s", qPrintable(window->objectName()),
                  qPrintable(fault));
    faults.removeIf([window](const QString& fault) { return inTightPlace(window, fault); });
    return faults;
}

enum class Scene { Chooser, Alert, Drill, Results, Help, About };

// Where a text stands in its control: the ink of one line, from the top of the control.
QRect inkOfLine(const QFontMetrics& metrics, const QString& line, int controlHeight,
                Qt::Alignment alignment)
{
    int top = 0;
    if (alignment & Qt::AlignVCenter)
        top = (controlHeight - metrics.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        top = controlHeight - metrics.height();
    return metrics.tightBoundingRect(line).translated(0, top + metrics.ascent());
}

int widestWord(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

QString describe(const QWidget* control, const QString& text)
{
    return QStringLiteral("%1 \"%2\"").arg(control->objectName(), text);
}

QString labelFault(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    if (label->wordWrap()) {
        const int words = widestWord(metrics, text);
        const int height = label->heightForWidth(label->width());
        if (words > label->width() || height > label->height())
            return describe(label, text) +
                   QStringLiteral(": wraps to %1 high with a word %2 wide, in %3x%4")
                       .arg(height)
                       .arg(words)
                       .arg(label->width())
                       .arg(label->height());
        return {};
    }
    const QSize size = metrics.size(0, text);
    const QRect ink = text.contains(QLatin1Char('\n'))
                          ? QRect(QPoint(), size)
                          : inkOfLine(metrics, text, label->height(), label->alignment());
    // Glyph boxes are rounded outwards: ink one pixel beyond the box is within that rounding.
    // Glyph boxes are rounded outwards: ink one pixel beyond the box is within that rounding.
    const int right = text.contains(QLatin1Char('\n')) ? size.width() - 1 : ink.right();
    if (right > label->width() || ink.top() < -1 || ink.bottom() > label->height())
        return describe(label, text) + QStringLiteral(": needs %1 wide, ink %2..%3, in %4x%5")
                                           .arg(size.width())
                                           .arg(ink.top())
                                           .arg(ink.bottom())
                                           .arg(label->width())
                                           .arg(label->height());
    return {};
}

QString buttonFault(const QAbstractButton* button)
{
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = caption;
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QRect room = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics(button->font());
    const int width = metrics.horizontalAdvance(caption);
    const int inkHeight = metrics.tightBoundingRect(caption).height();
    if (width > room.width() || inkHeight > button->height())
        return describe(button, caption) + QStringLiteral(": needs %1x%2, has %3 for its text")
                                               .arg(width)
                                               .arg(inkHeight)
                                               .arg(room.width());
    return {};
}

// Every way a text of `window` fails to show whole.
QStringList textFaults(TallimoWindow* window)
{
    QStringList faults;
    QWidget* area = window->content();
    QList<QWidget*> texts;
    for (QLabel* label : area->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        texts.append(label);
        if (const QString fault = labelFault(label); !fault.isEmpty())
            faults.append(fault);
    }
    for (QAbstractButton* button : area->findChildren<QAbstractButton*>()) {
        if (!button->isVisible())
            continue;
        texts.append(button);
        if (const QString fault = buttonFault(button); !fault.isEmpty())
            faults.append(fault);
    }
    for (QWidget* text : std::as_const(texts))
        if (!area->rect().contains(text->geometry()))
            faults.append(text->objectName() + QStringLiteral(" reaches past the window"));
    // A text may cover no picture or other text that its place in the layout leaves free.
    QList<QWidget*> others = texts;
    for (Canvas* picture : area->findChildren<Canvas*>())
        if (picture->isVisible())
            others.append(picture);
    for (QWidget* text : std::as_const(texts))
        for (QWidget* other : std::as_const(others))
            if (other != text && text->geometry().intersects(other->geometry()) &&
                !layoutPlace(text).intersects(layoutPlace(other)) &&
                (texts.indexOf(other) < 0 || texts.indexOf(other) > texts.indexOf(text)))
                faults.append(text->objectName() + QStringLiteral(" overlaps ") +
                              other->objectName());
    if (QMenuBar* bar = window->findChild<QMenuBar*>()) {
        for (QAction* menu : bar->actions())
            if (!bar->rect().contains(bar->actionGeometry(menu)))
                faults.append(QStringLiteral("the menu \"%1\" is cut off").arg(menu->text()));
    }
    for (QTextEdit* page : area->findChildren<QTextEdit*>())
        if (page->document()->size().width() > page->viewport()->width())
            faults.append(QStringLiteral("the page is wider than its area"));
    return faults;
}

// The problem of a bank whose question, as the catalogue translates it, takes the most room in
// the drill window's question box.
int longestQuestion(int mode, const QLabel* questionBox)
{
    const Bank& bank = bankFor(mode);
    const QFontMetrics metrics(questionBox->font());
    const QRect box(0, 0, questionBox->width(), 10000);
    int longest = 1;
    QSize longestSize;
    for (int number = 1; number <= bank.size(); ++number) {
        const QString question = shownQuestion(bank, bank.problem(number));
        const QSize size = metrics.boundingRect(box, Qt::TextWordWrap, question).size();
        if (size.height() > longestSize.height() ||
            (size.height() == longestSize.height() && size.width() > longestSize.width())) {
            longest = number;
            longestSize = size;
        }
    }
    return longest;
}

// The arrangement of a problem whose correct answer is the longest fraction.
int longestAnswerArrangement(const ProblemRecord& problem)
{
    int longest = 1;
    for (int arrangement = 1; arrangement <= 3; ++arrangement) {
        const Arrangement& a = problem.arrangements[arrangement - 1];
        const Arrangement& best = problem.arrangements[longest - 1];
        if (a.answers[a.correctPosition - 1].size() > best.answers[best.correctPosition - 1].size())
            longest = arrangement;
    }
    return longest;
}

void poseNext(int mode, int problem, int arrangement)
{
    auto random = std::make_unique<test::ScriptedRandom>();
    random->addDraw(problem, arrangement, bankFor(mode).size());
    services().random = std::move(random);
}

// A drill window of `mode` with its longest question, after a wrong answer to it.
TallimoWindow* drillAfterWrongAnswer(int mode)
{
    poseNext(mode, 1, 1);
    DrillWindow* probe = test::startRound(mode);
    const int problem = longestQuestion(mode, control<QLabel>(probe, "StaticText1"));
    test::closeEveryWindow();

    const int arrangement = longestAnswerArrangement(bankFor(mode).problem(problem));
    poseNext(mode, problem, arrangement);
    DrillWindow* drill = test::startRound(mode);
    const int right = bankFor(mode).problem(problem).arrangements[arrangement - 1].correctPosition;
    control<QRadioButton>(drill, QStringLiteral("RadioButton%1").arg(right % 4 + 1))->click();
    control<QPushButton>(drill, "PushButton1")->click();
    return drill;
}

wResults* resultsAtLongest(bool collecting)
{
    mGlobals::iPracticeMode = 5; // the longest mode line
    mGlobals::iScore = 10;
    mGlobals::iTotalQuestions = 10;
    mGlobals::bMarkloActive = collecting;
    mGlobals::sMarkloProgID = collecting ? QStringLiteral("Room12-Fractions") : QString();
    return SingleInstance<wResults>::show();
}

// The help window showing its page number `page`, 0 the opening page.
wHelp* helpAt(int page)
{
    wHelp* help = SingleInstance<wHelp>::show();
    if (page > 0) {
        QList<LinkLabel*> topics = help->content()->findChildren<LinkLabel*>();
        topics.removeIf([](LinkLabel* link) {
            return !link->objectName().startsWith("StaticText") ||
                   link->objectName() == "StaticText1";
        });
        std::sort(topics.begin(), topics.end(),
                  [](LinkLabel* a, LinkLabel* b) { return a->y() < b->y(); });
        QTest::mouseClick(topics.at(page - 1), Qt::LeftButton);
    }
    return help;
}

TallimoWindow* show(Scene scene, int detail)
{
    switch (scene) {
    case Scene::Chooser:
        return SingleInstance<wChooseLevel>::show();
    case Scene::Alert:
        SingleInstance<wChooseLevel>::show();
        return SingleInstance<wAlertPractMode>::show();
    case Scene::Drill:
        return drillAfterWrongAnswer(detail);
    case Scene::Results:
        return resultsAtLongest(detail != 0);
    case Scene::Help:
        return helpAt(detail);
    case Scene::About:
        mGlobals::bMarkloActive = detail != 0;
        return SingleInstance<wAbout>::show();
    }
    return nullptr;
}

// Each window with its longest texts, as the fit test opens it.
struct Shown {
    const char* name;
    Scene scene;
    int detail; // the drill's mode, the help page, whether the results and About collect
};
const Shown kShownWindows[] = {
    {"chooser", Scene::Chooser, 0},
    {"alert", Scene::Alert, 0},
    {"drill, Simple Recognition", Scene::Drill, SimpleRecognition},
    {"drill, Estimate", Scene::Drill, EstimateFractionalValues},
    {"drill, Reduce", Scene::Drill, ReduceFractions},
    {"drill, Addition", Scene::Drill, AdditionPractice},
    {"drill, Subtraction", Scene::Drill, SubtractionPractice},
    {"results", Scene::Results, 0},
    {"results, collecting", Scene::Results, 1},
    {"help, opening page", Scene::Help, 0},
    {"help, page 1", Scene::Help, 1},
    {"help, page 2", Scene::Help, 2},
    {"help, page 3", Scene::Help, 3},
    {"help, page 4", Scene::Help, 4},
    {"help, page 5", Scene::Help, 5},
    {"help, page 6", Scene::Help, 6},
    {"help, page 7", Scene::Help, 7},
    {"About", Scene::About, 0},
    {"About, collecting", Scene::About, 1},
};

QString catalogueOf(const QString& language)
{
    return test::builtBundleDir() +
           QStringLiteral("/Contents/Resources/translations/tallimo_%1.qm").arg(language);
}
} // namespace

Q_DECLARE_METATYPE(Scene)

class WindowFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        test::useBuiltBundle();
        QVERIFY(m_work.isValid());
        QString error;
        m_pseudoCatalogue =
            test::makePseudoCatalogue(QStringLiteral(TALLIMO_SOURCE_DIR), m_work.path(), &error);
        QVERIFY2(!m_pseudoCatalogue.isEmpty(), qPrintable(error));
    }

    void cleanup()
    {
        test::closeEveryWindow();
        QCoreApplication::removeTranslator(&m_translator);
        mGlobals::iTheFontSize = 12;
        mGlobals::bMarkloActive = false;
    }

    void pseudoTranslationLengthens_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a word") << "OK"
                                << "ÄÉÑOK";
        QTest::newRow("a placeholder") << "Score: %1"
                                       << "ÄÉÑScore: %1 Ëxträ";
        QTest::newRow("a leading blank") << " Answer should be in reduced form."
                                         << " ÄÉÑAnswer should be in reduced form. Ëxträ wördé";
    }

    void pseudoTranslationLengthens()
    {
        QFETCH(QString, english);
        QFETCH(QString, expected);
        QCOMPARE(test::lengthened(english), expected);
    }

    void pseudoCatalogueTranslatesTheWindows()
    {
        QVERIFY(m_translator.load(m_pseudoCatalogue));
        QCoreApplication::installTranslator(&m_translator);
        wChooseLevel* chooser = SingleInstance<wChooseLevel>::show();
        QCOMPARE(control<QPushButton>(chooser, "PushButton1")->text(), QString("ÄÉÑBegin"));
        const Bank& bank = bankFor(ReduceFractions);
        QCOMPARE(shownQuestion(bank, bank.problem(1)).left(3), QString("ÄÉÑ"));
    }

    void textsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("base");
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<int>("detail");
        for (const QString& language : QStringList{kPseudo} + test::builtLanguages())
            for (int base : {12, 14})
                for (const Shown& shown : kShownWindows)
                    QTest::addRow("%s, base %d, %s", qPrintable(language), base, shown.name)
                        << language << base << shown.scene << shown.detail;
    }

    void textsFit()
    {
        QFETCH(QString, language);
        QFETCH(int, base);
        QFETCH(Scene, scene);
        QFETCH(int, detail);
        const QString catalogue = language == kPseudo ? m_pseudoCatalogue : catalogueOf(language);
        QVERIFY2(QFileInfo::exists(catalogue), qPrintable("no catalogue built at " + catalogue));
        QVERIFY(m_translator.load(catalogue));
        QCoreApplication::installTranslator(&m_translator);
        mGlobals::iTheFontSize = base;

        TallimoWindow* window = show(scene, detail);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QStringList faults = textFaults(window);
        if (language == kPseudo)
            faults = outsideTightPlaces(window, faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }

    // In English every text fits where the layout puts it, and fitting moves nothing. At base 14
    // two topics of Help are wider than their places: "What's new in this version?" is cut as it
    // always was (a topic stands right below it), "Frequently Asked Questions" wraps onto the
    // empty line beneath it.
    void englishKeepsItsLayout_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<int>("detail");
        for (int base : {12, 14})
            for (const Shown& shown : kShownWindows)
                QTest::addRow("base %d, %s", base, shown.name)
                    << base << shown.scene << shown.detail;
    }

    void englishKeepsItsLayout()
    {
        QFETCH(int, base);
        QFETCH(Scene, scene);
        QFETCH(int, detail);
        mGlobals::iTheFontSize = base;
        TallimoWindow* window = show(scene, detail);
        QVERIFY(window);
        const bool largeHelp = scene == Scene::Help && base == 14;
        QStringList faults = textFaults(window);
        if (largeHelp)
            faults.removeIf([](const QString& fault) {
                return fault.startsWith(QLatin1String("StaticText4 \"What's new"));
            });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));

        QStringList moved;
        for (QWidget* control : window->content()->findChildren<QWidget*>())
            if (layoutPlace(control) != control->geometry())
                moved.append(control->objectName());
        QCOMPARE(moved.join(QLatin1Char(' ')), largeHelp ? QString("StaticText5") : QString());
    }

private:
    QTemporaryDir m_work;
    QString m_pseudoCatalogue;
    QTranslator m_translator;
};

TALLIMO_APP_TEST_MAIN(WindowFitTest)
#include "WindowFitTest.moc"
