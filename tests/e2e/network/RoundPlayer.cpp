// The pupil's side of the round in another language: the program's real windows, started as the
// program starts (the language from the environment), play a round of Simple Recognition with
// collection on and the real sender, always taking the first answer, and quit from the results.
// It runs only inside the network namespace the test script made for it.
//
//   round-player PROGRAM-ID NAME SEED [CATALOGUE]
//
// The problems come from a random source with the given seed, so that two runs pose the same
// round. For each problem it prints the question and the answers shown, and checks them against
// the bank: the answers as the bank has them, the question as CATALOGUE translates it (or the
// bank's English without one). Exits 0 when every problem was shown as expected and the results
// window closed and reported.
#include "AppTest.h"
#include "PupilHarness.h"
#include "app/App.h"
#include "app/Services.h"
#include "app/WindowHandOver.h"
#include "app/mGlobals.h"
#include "banks/Banks.h"
#include "banks/ProblemSelection.h"
#include "chooser/wChooseLevel.h"
#include "drill/DrillWindow.h"
#include "program/ProgramServices.h"
#include "program/ProgramWindows.h"
#include "results/wResults.h"
#include "sound/SilentSoundPlayer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

using namespace tallimo;
using test::control;
using test::openWindow;

namespace {
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// What the bank expects to be shown: the problems in the order the seed draws them.
class ExpectedRound {
public:
    ExpectedRound(unsigned long long seed, const QString& catalogue)
        : m_random(seededRandom(seed)), m_selector(bankFor(SimpleRecognition).size())
    {
        if (!catalogue.isEmpty() && !m_translator.load(catalogue))
            std::fprintf(stderr, "round-player: cannot load %s\n", qPrintable(catalogue));
        m_translating = !catalogue.isEmpty();
    }

    // Checks the problem the drill window shows against the next one drawn; prints both.
    bool check(DrillWindow* drill)
    {
        const Bank& bank = bankFor(SimpleRecognition);
        const ProblemDraw draw = m_selector.draw(*m_random);
        m_selector.markAsked(draw.problemNumber);
        const ProblemRecord& problem = bank.problem(draw.problemNumber);
        const Arrangement& arrangement = problem.arrangements[draw.arrangement - 1];

        QString expected = translated(problem.question);
        if (problem.hasSuffix)
            expected += translated(bank.suffix);
        const QString shown = control<QLabel>(drill, "StaticText1")->text();
        std::printf("question %d: %s\n", draw.problemNumber, qPrintable(shown));
        bool right = shown == expected;
        if (!right)
            std::printf("  expected: %s\n", qPrintable(expected));
        QStringList answers;
        for (int i = 0; i < 4; ++i) {
            const QString answer =
                control<QRadioButton>(drill, QStringLiteral("RadioButton%1").arg(i + 1))->text();
            answers.append(answer);
            right = right && answer == fromView(arrangement.answers[i]);
        }
        std::printf("answers: %s\n", qPrintable(answers.join(QStringLiteral(" | "))));
        return right;
    }

private:
    QString translated(std::string_view english) const
    {
        if (!m_translating)
            return fromView(english);
        // Every question must be in the catalogue: an English one would pass unnoticed.
        const QString text = m_translator.translate("Bank", std::string(english).c_str());
        return text.isEmpty() ? QStringLiteral("(not in the catalogue) ") + fromView(english)
                              : text;
    }

    std::unique_ptr<RandomSource> m_random;
    ProblemSelector m_selector;
    QTranslator m_translator;
    bool m_translating = false;
};
} // namespace

int main(int argc, char* argv[])
{
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    if (args.size() < 3 || args.size() > 4) {
        std::fprintf(stderr, "usage: round-player PROGRAM-ID NAME SEED [CATALOGUE]\n");
        return 2;
    }
    const unsigned long long seed = args[2].toULongLong();
    auto services = programServices();
    services->random = seededRandom(seed);
    services->sound = std::make_unique<SilentSoundPlayer>();
    services->fullSpeedAnimations = true;
    App app(argc, argv, std::move(services));
    installProgramWindows();
    if (!test::insideTestNamespace("round-player"))
        return 4;
    test::startLikeTheProgram(app, "round-player");
    mGlobals::bMarkloActive = true;
    mGlobals::sMarkloProgID = args[0];

    ExpectedRound expected(seed, args.value(3));
    int problems = 0;
    bool allAsExpected = true;
    bool begun = false;
    bool acting = false; // a click's handler runs, and may process events meanwhile
    QTimer player;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &app, [] {
        std::fprintf(stderr, "round-player: the round did not end within 60 s\n");
        std::_Exit(1);
    });
    QObject::connect(&player, &QTimer::timeout, &app, [&] {
        if (acting)
            return;
        acting = true;
        if (auto* results = openWindow<wResults>()) {
            player.stop();
            std::printf("results: %s\n",
                        qPrintable(control<QLabel>(results, "StaticText1")
                                       ->text()
                                       .replace(QLatin1Char('\n'), QStringLiteral(" / "))));
            control<QLineEdit>(results, "efName")->setText(args[1]);
            std::fflush(stdout);
            control<QPushButton>(results, "PushButton2")->click(); // Quit: reports as it closes
        } else if (auto* drill = openWindow<DrillWindow>()) {
            auto* enter = control<QPushButton>(drill, "PushButton1");
            auto* ok = control<QPushButton>(drill, "PushButton2");
            if (ok->isVisible() && ok->isEnabled()) {
                ok->click();
            } else if (enter->isEnabled()) {
                ++problems;
                allAsExpected = expected.check(drill) && allAsExpected;
                control<QRadioButton>(drill, "RadioButton1")->click();
                enter->click();
            }
        } else if (auto* chooser = openWindow<wChooseLevel>(); chooser && !begun) {
            begun = true;
            control<QRadioButton>(chooser, "RadioButton1")->click();
            control<QPushButton>(chooser, "PushButton1")->click();
        }
        std::fflush(stdout);
        acting = false;
    });
    QTimer::singleShot(0, &app, [&] {
        watchdog.start(60000);
        player.start(20);
    });
    WindowHandOver::showChooser();
    const int status = app.exec();
    std::printf("%d problems, %s\n", problems,
                allAsExpected ? "each as expected" : "NOT all as expected");
    return status == 0 && problems == 10 && allAsExpected ? 0 : 1;
}
