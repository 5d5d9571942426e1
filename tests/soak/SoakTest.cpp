// A long lesson driven by code: round after round in every mode, with random right and wrong
// answers, and End This Round, a window closed or Quit at random moments, including in the middle
// of divider slides and sound waits. Sounds are silent but last as long as their files; slides
// run at full speed.
//
//   TALLIMO_SOAK_ROUNDS  rounds to play (default 100, 25 under the sanitizer); the full soak
//                        is 1000
//   TALLIMO_SOAK_SEED    the random seed (printed at the start) to repeat a run
//
// Every results window must send exactly one report, and the resident memory measured every
// tenth of the run must stay flat once the first rounds have loaded what they need.
#include "AppTest.h"
#include "TestBundle.h"
#include "app/Services.h"
#include "app/mGlobals.h"
#include "chooser/wChooseLevel.h"
#include "drill/DrillWindow.h"
#include "results/wResults.h"
#include "sound/SilentSoundPlayer.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <random>

using namespace tallimo;
using tallimo::test::control;
using tallimo::test::openWindow;

namespace {

qint64 residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

void dropClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(QAbstractButton* button)
{
    if (qobject_cast<QRadioButton*>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

// What a stuck drill window shows, and which windows are open, for the failure message.
QString stateOf(DrillWindow* drill)
{
    QStringList windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            windows << QString::fromLatin1(window->metaObject()->className());
    const auto* enter = control<QPushButton>(drill, "PushButton1");
    const auto* ok = control<QPushButton>(drill, "PushButton2");
    return QStringLiteral("%1 questions remaining, Enter %2, OK %3%4, windows shown: %5%6")
        .arg(mGlobals::iQuestionsRemaining)
        .arg(enter->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"))
        .arg(ok->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
        .arg(ok->isEnabled() ? QStringLiteral(" and enabled") : QString())
        .arg(windows.join(QStringLiteral(", ")))
        .arg(services().quitting ? QStringLiteral(", quitting") : QString());
}

// Counts the results windows that were shown, however briefly.
class ResultsWindowCounter : public QObject {
public:
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<wResults*>(watched))
            ++shown;
        return false;
    }
};

// Under AddressSanitizer freed memory waits in a quarantine and the allocator keeps its own
// caches, so resident memory climbs until they are full: there LeakSanitizer judges leaks, and
// memory is judged in the plain build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// The offscreen platform says at every window shown that it cannot raise it; a thousand rounds
// of that would bury what matters.
QtMessageHandler g_defaultHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_defaultHandler(type, context, message);
}

enum class Interruption { None, EndThisRound, CloseWindow, Quit };

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void longLesson();

private:
    void playOneRound(int round);
    bool step();
    void interrupt(Interruption what);
    void armInterruption();

    std::mt19937 m_random;
    int m_reports = 0;
    int m_quits = 0;
    int m_endedRounds = 0;
    int m_closedWindows = 0;
    int m_answers = 0;
    QTimer m_interruption;
    Interruption m_pending = Interruption::None;
    bool m_gone = false;         // every window closed: the next round starts from a fresh chooser
    bool m_roundStarted = false; // this round's drill window has been opened from the chooser
    ResultsWindowCounter m_resultsShown;
};

void SoakTest::initTestCase()
{
    g_defaultHandler = qInstallMessageHandler(quietHandler);
    test::useBuiltBundle();
    services().sound = std::make_unique<SilentSoundPlayer>();
    mGlobals::bMarkloActive = true;
    mGlobals::sMarkloProgID = QStringLiteral("soak-classroom");
    test::sendReportsThrough([this](const QString&, const QString& record) {
        if (record.isEmpty())
            qFatal("an empty report");
        ++m_reports;
        return true;
    });
    qApp->installEventFilter(&m_resultsShown);
    const QByteArray seed = qgetenv("TALLIMO_SOAK_SEED");
    const unsigned value = seed.isEmpty() ? std::random_device{}() : seed.toUInt();
    qInfo("soak seed %u (TALLIMO_SOAK_SEED=%u repeats this run)", value, value);
    m_random.seed(value);
    m_interruption.setSingleShot(true);
    connect(&m_interruption, &QTimer::timeout, this, [this] { interrupt(m_pending); });
}

void SoakTest::interrupt(Interruption what)
{
    switch (what) {
    case Interruption::None:
        return;
    case Interruption::EndThisRound:
        if (DrillWindow* drill = openWindow<DrillWindow>()) {
            drill->activateWindow();
            App::instance()->menu().item(MenuItem::FileEndThisRound)->trigger();
            // Without a window manager the drill window may not become active; the command then
            // reaches it directly, as from its own menu bar.
            if (!drill->isClosed())
                drill->_FileEndThisRound_Action();
            ++m_endedRounds;
        }
        return;
    case Interruption::CloseWindow:
        if (QWidget* front = QApplication::activeWindow() ? QApplication::activeWindow()
                                                          : openWindow<TallimoWindow>()) {
            front->close();
            ++m_closedWindows;
        }
        return;
    case Interruption::Quit:
        App::instance()->menu().item(MenuItem::FileQuit)->trigger();
        ++m_quits;
        return;
    }
}

void SoakTest::armInterruption()
{
    // Half the rounds run undisturbed; the others are cut into at a random moment of the round,
    // which takes a few seconds of sounds and slides.
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<int> moment(0, 4000);
    const int k = kind(m_random);
    m_pending = k <= 2   ? Interruption::None
                : k == 3 ? Interruption::EndThisRound
                : k == 4 ? Interruption::CloseWindow
                         : Interruption::Quit;
    if (m_pending != Interruption::None)
        m_interruption.start(moment(m_random));
}

// One action of the pupil's in whatever window is in front. Returns false once the round is over:
// its drill window has given way to the results window, the chooser or nothing.
bool SoakTest::step()
{
    dropClosedWindows();
    if (services().quitting)
        return false;
    if (auto* results = openWindow<wResults>()) {
        std::uniform_int_distribution<int> choice(0, 9);
        control<QLineEdit>(results, "efName")->setText(QStringLiteral("Pupil %1").arg(m_answers));
        const bool quit = choice(m_random) == 0;
        m_quits += quit ? 1 : 0;
        click(control<QPushButton>(results, quit ? "PushButton2" : "PushButton1"));
        return false;
    }
    if (auto* drill = openWindow<DrillWindow>()) {
        auto* ok = control<QPushButton>(drill, "PushButton2");
        if (ok->isVisible() && ok->isEnabled()) {
            click(ok);
            return true;
        }
        std::uniform_int_distribution<int> position(1, 4);
        click(
            control<QRadioButton>(drill, QStringLiteral("RadioButton%1").arg(position(m_random))));
        if (!drill->isClosed())
            click(control<QPushButton>(drill, "PushButton1"));
        ++m_answers;
        return true;
    }
    if (auto* chooser = openWindow<wChooseLevel>()) {
        // The chooser back in front means an interruption ended this round's drill window.
        if (m_roundStarted)
            return false;
        std::uniform_int_distribution<int> mode(1, 5);
        click(control<QRadioButton>(chooser, QStringLiteral("RadioButton%1").arg(mode(m_random))));
        if (!chooser->isClosed())
            click(control<QPushButton>(chooser, "PushButton1"));
        m_roundStarted = openWindow<DrillWindow>() != nullptr;
        return m_roundStarted;
    }
    m_gone = true;
    return false;
}

void SoakTest::playOneRound(int round)
{
    if (services().quitting) {
        // The program quit: every window went through its close path. Start it afresh.
        if (openWindow<TallimoWindow>())
            qFatal("round %d: a window is still open after Quit", round - 1);
        services().quitting = false;
        m_gone = true;
    }
    if (m_gone || !openWindow<wChooseLevel>()) {
        m_gone = false;
        openChooser();
    }
    armInterruption();
    // The chooser's one click, then for each problem an answer and perhaps an OK: a round never
    // needs more, so a click that went nowhere leaves its drill window waiting.
    m_roundStarted = false;
    const int mostActions = 1 + 2 * 10;
    int actions = 0;
    while (actions < mostActions && step())
        ++actions;
    m_interruption.stop();
    dropClosedWindows();
    if (DrillWindow* drill = openWindow<DrillWindow>(); drill && !openWindow<wResults>())
        qFatal("round %d: a drill window is still waiting after %d actions (%s)", round, actions,
               qPrintable(stateOf(drill)));
}

void SoakTest::longLesson()
{
    // Memory is judged only without the sanitizer, and a slow growth needs some rounds to show.
    const int defaultRounds = kAddressSanitizer ? 25 : 100;
    const int rounds = qEnvironmentVariableIntValue("TALLIMO_SOAK_ROUNDS") > 0
                           ? qEnvironmentVariableIntValue("TALLIMO_SOAK_ROUNDS")
                           : defaultRounds;
    const int every = std::max(1, rounds / 10);
    QList<qint64> resident;
    for (int round = 1; round <= rounds; ++round) {
        playOneRound(round);
        if (round % every == 0) {
            resident.append(residentKilobytes());
            qInfo("after round %d: %lld kB resident, %d answers, %d reports, %d quits, %d rounds "
                  "ended, %d windows closed",
                  round, resident.last(), m_answers, m_reports, m_quits, m_endedRounds,
                  m_closedWindows);
        }
    }
    test::closeEveryWindow();
    dropClosedWindows();

    QCOMPARE(m_reports, m_resultsShown.shown);
    QVERIFY(m_answers > rounds);
    // The first rounds load what the program keeps for the run (sounds, fonts, caches). A sample
    // taken while a window is open holds that window's drawing surface too, so each half of the
    // run is judged by its smallest sample: from the first half to the second, memory must not
    // grow with the rounds played.
    if (resident.size() >= 4 && !kAddressSanitizer) {
        const qsizetype half = resident.size() / 2;
        const qint64 first = *std::min_element(resident.begin() + 1, resident.begin() + half);
        const qint64 second = *std::min_element(resident.begin() + half, resident.end());
        qInfo("resident memory: %lld kB in the first half, %lld kB in the second", first, second);
        QVERIFY2(second - first <= std::max<qint64>(2048, first / 33),
                 "resident memory grew with the rounds played");
    }
}

TALLIMO_APP_TEST_MAIN(SoakTest)
#include "SoakTest.moc"
