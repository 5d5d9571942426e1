#include "AppTest.h"
#include "TestBundle.h"
#include "app/SingleInstance.h"
#include "app/mGlobals.h"
#include "chooser/wChooseLevel.h"
#include "platform/Wait.h"
#include "program/DeferredReportSender.h"
#include "protocol/WordReverse.h"
#include "report/ReportSender.h"
#include "report/ResultsText.h"
#include "results/wResults.h"
#include "socket/ScoreReportSender.h"
#include "sound/SoundOutput.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

using namespace tallimo;
using tallimo::test::closeEveryWindow;
using tallimo::test::control;

namespace {
// What the results window handed to its sender. The real sender is never installed here, so no
// test can put a datagram on any network.
struct SentReport {
    QString programId;
    QString record;
    bool chooserOpen; // whether the next chooser was already showing at that moment
};

QList<SentReport>& sentReports()
{
    static QList<SentReport> reports;
    return reports;
}

bool recordReport(const QString& programId, const QString& record)
{
    sentReports().append({programId, record, SingleInstance<wChooseLevel>::current() != nullptr});
    // Answer as the real sender would about size; nothing is sent either way.
    return scoreReportFits(record);
}

const QString kProgramId = QStringLiteral("Room12-Fractions");

QPushButton* morePractice(wResults* window)
{
    return control<QPushButton>(window, "PushButton1");
}

QPushButton* quit(wResults* window)
{
    return control<QPushButton>(window, "PushButton2");
}

QLabel* nameLabel(wResults* window)
{
    return control<QLabel>(window, "stName");
}

QLineEdit* nameField(wResults* window)
{
    return control<QLineEdit>(window, "efName");
}

// Types text key by key, as a pupil would, including letters outside ASCII.
void type(QWidget* widget, const QString& text)
{
    for (QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(character.toUpper().unicode()),
                            QString(character), Qt::NoModifier);
}

QString resultsShown(wResults* window)
{
    return control<QLabel>(window, "StaticText1")->text();
}

wResults* openResults(int mode, int score, int total, bool collecting)
{
    mGlobals::iPracticeMode = mode;
    mGlobals::iScore = score;
    mGlobals::iTotalQuestions = total;
    mGlobals::bMarkloActive = collecting;
    mGlobals::sMarkloProgID = collecting ? kProgramId : QString();
    return SingleInstance<wResults>::show();
}

QString timeAndDateNow()
{
    return timeAndDateText(QDateTime::currentDateTime());
}

// A catalogue with the results window's German lines.
class GermanResults : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        static const QHash<QByteArray, QString> german = {
            {"Skill Level %1: %2", QStringLiteral("Stufe %1: %2")},
            {"Estimate Fractional Values", QStringLiteral("Brüche schätzen")},
            {"You scored %1 correct out of %2 questions.",
             QStringLiteral("Du hast %1 von %2 Aufgaben richtig gelöst.")}};
        return german.value(sourceText);
    }
};

enum class Leaving { MorePractice, Close, QuitButton, QuitMenu };

void leave(wResults* window, Leaving how)
{
    switch (how) {
    case Leaving::MorePractice:
        QTest::mouseClick(morePractice(window), Qt::LeftButton);
        break;
    case Leaving::Close:
        window->close();
        break;
    case Leaving::QuitButton:
        QTest::mouseClick(quit(window), Qt::LeftButton);
        break;
    case Leaving::QuitMenu:
        App::instance()->menu().item(MenuItem::FileQuit)->trigger();
        break;
    }
}
} // namespace

Q_DECLARE_METATYPE(Leaving)

class ResultsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        test::sendReportsThrough(&recordReport);
        test::useBuiltBundle();
    }
    void init() { sentReports().clear(); }
    void cleanup()
    {
        closeEveryWindow();
        services().quitting = false;
        mGlobals::iTheFontSize = 12;
        mGlobals::bMarkloActive = false;
        mGlobals::sMarkloProgID.clear();
        test::sendReportsThrough(&recordReport);
    }

    void resultsText_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1") << 1 << 7
                           << "Skill Level 1: Simple Recognition\nYou scored 7 correct out of 10 "
                              "questions.";
        QTest::newRow("2") << 2 << 10
                           << "Skill Level 4: Addition Practice\nYou scored 10 correct out of 10 "
                              "questions.";
        QTest::newRow("3") << 3 << 1
                           << "Skill Level 4: Subtraction Practice\nYou scored 1 correct out of "
                              "10 questions.";
        QTest::newRow("4") << 4 << 10
                           << "Skill Level 3: Reduce Fractions\nYou scored 10 correct out of 10 "
                              "questions.";
        QTest::newRow("5, none right")
            << 5 << 0
            << "Skill Level 2: Estimate Fractional Values\nYou scored 0 correct out of 10 "
               "questions.";
        QTest::newRow("0") << 0 << 3 << "\nYou scored 3 correct out of 10 questions.";
        QTest::newRow("6") << 6 << 3 << "\nYou scored 3 correct out of 10 questions.";
        QTest::newRow("-1") << -1 << 3 << "\nYou scored 3 correct out of 10 questions.";
    }

    void resultsText()
    {
        QFETCH(int, mode);
        QFETCH(int, score);
        QFETCH(QString, expected);
        wResults* window = openResults(mode, score, 10, false);
        QVERIFY(window);
        QCOMPARE(resultsShown(window), expected);
    }

    void arrangement_data()
    {
        QTest::addColumn<bool>("collecting");
        QTest::addColumn<QPoint>("morePracticeAt");
        QTest::newRow("collection off") << false << QPoint(160, 212);
        QTest::newRow("collection on") << true << QPoint(307, 177);
    }

    void arrangement()
    {
        QFETCH(bool, collecting);
        QFETCH(QPoint, morePracticeAt);
        const QString before = timeAndDateNow();
        wResults* window = openResults(4, 6, 10, collecting);
        const QString after = timeAndDateNow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QString("Results"));
        QCOMPARE(window->content()->size(), QSize(449, 249));
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));

        QCOMPARE(morePractice(window)->text(), QString("More Practice"));
        QCOMPARE(morePractice(window)->geometry(), QRect(morePracticeAt, QSize(125, 20)));
        QCOMPARE(quit(window)->text(), QString("Quit"));
        QCOMPARE(quit(window)->geometry(), QRect(307, 212, 125, 20));
        QCOMPARE(control<QLabel>(window, "StaticText1")->geometry(), QRect(37, 108, 400, 51));
        QCOMPARE(nameLabel(window)->geometry(), QRect(37, 175, 231, 20));
        QCOMPARE(nameField(window)->geometry(), QRect(37, 204, 248, 31));

        QVERIFY(nameLabel(window)->isVisible());
        QCOMPARE(nameField(window)->isVisible(), collecting);
        QVERIFY(nameField(window)->text().isEmpty());
        if (collecting) {
            QCOMPARE(nameLabel(window)->text(), QString("Your Name"));
        } else {
            const QString shown = nameLabel(window)->text();
            QVERIFY2(shown == before || shown == after, qPrintable(shown));
        }
    }

    void noDefaultButton_data()
    {
        QTest::addColumn<bool>("collecting");
        QTest::newRow("collection off") << false;
        QTest::newRow("collection on") << true;
    }

    void noDefaultButton()
    {
        QFETCH(bool, collecting);
        QPointer<wResults> window = openResults(1, 5, 10, collecting);
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (QPushButton* button : {morePractice(window), quit(window)})
            QVERIFY(!button->isDefault());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : static_cast<QWidget*>(window),
                        Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window && !window->isClosed());
        QVERIFY(!SingleInstance<wChooseLevel>::current());
        QVERIFY(!services().quitting);
        QVERIFY(sentReports().isEmpty());
    }

    void appearance_data() { test::addBaseSizeRows(); }

    void appearance()
    {
        QFETCH(int, base);
        mGlobals::iTheFontSize = base;
        wResults* window = openResults(2, 4, 10, true);
        QVERIFY(window);
        const std::pair<QWidget*, int> sizes[] = {
            {control<QLabel>(window, "StaticText1"), base + 6},
            {nameLabel(window), base + 6},
            {nameField(window), base + 6},
            {morePractice(window), base},
            {quit(window), base},
        };
        for (const auto& [widget, size] : sizes) {
            QCOMPARE(widget->font().pixelSize(), size);
            QCOMPARE(widget->font().family(), mGlobals::sTheFont);
        }
    }

    void resultsTextWrapsWithinItsBox_data() { test::addBaseSizeRows(); }

    void resultsTextWrapsWithinItsBox()
    {
        QFETCH(int, base);
        mGlobals::iTheFontSize = base;
        wResults* window = openResults(5, 10, 10, true); // the longest text
        QLabel* label = control<QLabel>(window, "StaticText1");
        QVERIFY(label->wordWrap());
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        QCOMPARE(label->width(), 400);
        if (base == 12)
            QCOMPARE(label->height(), 51);
    }

    // The pupil reads the lines in the program's language; the score record carries the English
    // ones, which the teacher's receivers read.
    void showsTheLinesInTheLanguageAndSendsThemInEnglish()
    {
        GermanResults german;
        QVERIFY(QCoreApplication::installTranslator(&german));
        QPointer<wResults> window = openResults(5, 8, 10, true);
        QCoreApplication::removeTranslator(&german);
        QVERIFY(window);
        QCOMPARE(
            resultsShown(window),
            QStringLiteral("Stufe 2: Brüche schätzen\nDu hast 8 von 10 Aufgaben richtig gelöst."));

        leave(window, Leaving::Close);
        QTRY_VERIFY(!window);
        QCOMPARE(sentReports().size(), 1);
        const QString record = decodeWordReverse(sentReports().first().record);
        QVERIFY2(
            record.contains(QStringLiteral(",Vumo Tallimo 2.2,Skill Level 2: Estimate Fractional "
                                           "Values\nYou scored 8 correct out of 10 questions.,")),
            qPrintable(record));
    }

    void closingReportsOnce_data()
    {
        QTest::addColumn<Leaving>("how");
        QTest::addColumn<bool>("collecting");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("nameField");
        QTest::newRow("More Practice, no name")
            << Leaving::MorePractice << true << QString() << "NoName";
        QTest::newRow("close, comma and blanks") << Leaving::Close << true << " Lovelace, Ada "
                                                 << " Lovelace, Ada ";
        QTest::newRow("Quit button, only blanks") << Leaving::QuitButton << true << "   "
                                                  << "   ";
        QTest::newRow("Quit menu, accented") << Leaving::QuitMenu << true << "Zoë Ødegård"
                                             << "Zoë Ødegård";
        QTest::newRow("off, More Practice") << Leaving::MorePractice << false << QString() << "";
        QTest::newRow("off, close") << Leaving::Close << false << QString() << "";
        QTest::newRow("off, Quit button") << Leaving::QuitButton << false << QString() << "";
        QTest::newRow("off, Quit menu") << Leaving::QuitMenu << false << QString() << "";
    }

    void closingReportsOnce()
    {
        QFETCH(Leaving, how);
        QFETCH(bool, collecting);
        QFETCH(QString, typed);
        QFETCH(QString, nameField);
        QPointer<wResults> window = openResults(5, 8, 10, collecting);
        QVERIFY(window);
        const QString shown = resultsShown(window);
        if (collecting) {
            QVERIFY(QTest::qWaitForWindowActive(window));
            ::nameField(window)->setFocus();
            type(::nameField(window), typed);
            QCOMPARE(::nameField(window)->text(), typed);
        }

        const QString before = timeAndDateNow();
        leave(window, how);
        const QString after = timeAndDateNow();
        QVERIFY(!window || window->isClosed());
        if (window)
            window->close(); // a second close must not report again
        QTRY_VERIFY(!window);
        QVERIFY(!SingleInstance<wResults>::current());
        const bool quitting = how == Leaving::QuitButton || how == Leaving::QuitMenu;
        QCOMPARE(services().quitting, quitting);
        if (quitting)
            QVERIFY(!SingleInstance<wChooseLevel>::current());

        if (!collecting) {
            QVERIFY(sentReports().isEmpty());
            return;
        }
        QCOMPARE(sentReports().size(), 1);
        const SentReport& report = sentReports().first();
        QCOMPARE(report.programId, kProgramId);
        const QString decoded = decodeWordReverse(report.record);
        QVERIFY(decoded != report.record);
        const QString start = nameField + ",Vumo Tallimo 2.2," + shown + ",";
        QVERIFY2(decoded == start + before || decoded == start + after, qPrintable(decoded));
    }

    void morePracticeHandsOverToANewChooser()
    {
        QPointer<wResults> window = openResults(4, 7, 10, true);
        QVERIFY(window);
        nameField(window)->setText("Sam");
        QPushButton* button = morePractice(window);
        button->click();
        button->click(); // a second press while leaving does nothing more

        wChooseLevel* chooser = SingleInstance<wChooseLevel>::current();
        QVERIFY(chooser);
        QVERIFY(chooser->isVisible());
        QVERIFY(window->isClosed());
        QTRY_VERIFY(!window);
        QCOMPARE(SingleInstance<wChooseLevel>::current(), chooser);
        QVERIFY(!services().quitting);

        // The chooser was shown first, and its own reset came before the report: the record still
        // holds the results as shown.
        QCOMPARE(sentReports().size(), 1);
        QVERIFY(sentReports().first().chooserOpen);
        QVERIFY(decodeWordReverse(sentReports().first().record)
                    .startsWith("Sam,Vumo Tallimo 2.2,Skill Level 3: Reduce Fractions\nYou scored "
                                "7 correct out of 10 questions.,"));
        QCOMPARE(mGlobals::iPracticeMode, 4);
        QVERIFY(mGlobals::bMarkloActive);
        QCOMPARE(mGlobals::sMarkloProgID, kProgramId);
    }

    void morePracticeDuringTheChimeWaitsForBothSounds()
    {
        const SoundOutput& player = *services().sound;
        QPointer<wResults> window = openResults(2, 9, 10, false);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(player.isPlaying("sChime.wav"));

        const auto choosers = [] {
            int shown = 0;
            for (QWidget* top : QApplication::topLevelWidgets())
                shown += qobject_cast<wChooseLevel*>(top) && top->isVisible();
            return shown;
        };
        bool chooserWhilePlaying = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (player.isPlaying("sChime.wav") || player.isPlaying("sContinue.wav"))
                chooserWhilePlaying |= choosers() > 0;
        });
        watch.start(5);
        // The pupil presses again while the sounds still play.
        QTimer::singleShot(100, [&] {
            if (window)
                QTest::mouseClick(morePractice(window), Qt::LeftButton);
        });
        QTest::mouseClick(morePractice(window), Qt::LeftButton);
        QTest::qWait(150);

        QVERIFY(!chooserWhilePlaying);
        QVERIFY(!player.isPlaying("sChime.wav") && !player.isPlaying("sContinue.wav"));
        QCOMPARE(choosers(), 1);
        QTRY_VERIFY(!window);
    }

    // A bundle without its sender module: the program's own sender, which has no module to load
    // and so opens no socket, says so once, and the round ends as it would have.
    void roundEndsWithoutTheSenderModule_data()
    {
        QTest::addColumn<Leaving>("how");
        QTest::newRow("More Practice") << Leaving::MorePractice;
        QTest::newRow("Quit button") << Leaving::QuitButton;
    }

    void roundEndsWithoutTheSenderModule()
    {
        QFETCH(Leaving, how);
        QTemporaryDir bundleWithout;
        const QString module =
            bundleWithout.filePath(QStringLiteral("libtallimo_report_sender.so"));
        services().reportSender = groupReportSender(module);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^the score report's sender %1 "
                                                               "cannot be loaded: .*No such file.*")
                                                    .arg(QRegularExpression::escape(module))));
        QPointer<wResults> window = openResults(1, 9, 10, true);
        QVERIFY(QTest::qWaitForWindowActive(window));
        nameField(window)->setText(QStringLiteral("Sam"));

        leave(window, how);
        QTRY_VERIFY(!window);
        const bool quitting = how == Leaving::QuitButton;
        QCOMPARE(services().quitting, quitting);
        QCOMPARE(SingleInstance<wChooseLevel>::current() != nullptr, !quitting);
        QVERIFY(mGlobals::bMarkloActive);
    }

    void veryLongNameClosesCleanly()
    {
        QPointer<wResults> window = openResults(3, 2, 10, true);
        QVERIFY(window);
        nameField(window)->setText(QString(100000, QLatin1Char('n')));
        const QString held = nameField(window)->text();
        QVERIFY(!held.isEmpty());

        morePractice(window)->click();
        QVERIFY(SingleInstance<wChooseLevel>::current());
        QTRY_VERIFY(!window);
        QCOMPARE(sentReports().size(), 1);
        const QString decoded = decodeWordReverse(sentReports().first().record);
        QVERIFY(decoded.startsWith(held + ",Vumo Tallimo 2.2,Skill Level 4: Subtraction Practice\n"
                                          "You scored 2 correct out of 10 questions.,"));
    }
};

TALLIMO_APP_TEST_MAIN(ResultsWindowTest)
#include "ResultsWindowTest.moc"
