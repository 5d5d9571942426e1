// Plays whole rounds through the real windows, by code, and prints the process's memory after
// each round:
//
//   tallimo_play_rounds <bundle folder> [rounds] [seed]
//   prints one line per round: round=<n> mode=<m> rss_kb=<kB> peak_kb=<kB> heap_kb=<kB>
//   kept_kb=<kB> (heap_kb: the C library's heap in use; kept_kb: freed heap it still holds; glibc
//   only)
//
// The rounds cycle through the five practice modes. Each answer is right or wrong at random, so
// both the plain path and the correction path (divider slides, OK) run. Everything is done
// through the windows' own buttons, as a pupil would, from a timer on the event loop.
#include "app/App.h"
#include "app/Platform.h"
#include "app/mGlobals.h"
#include "chooser/wChooseLevel.h"
#include "drill/DrillWindow.h"
#include "platform/BundlePaths.h"
#include "program/ProgramServices.h"
#include "program/ProgramWindows.h"
#include "results/wResults.h"
#include "support/RightAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTimer>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
using namespace tallimo;

long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key(field);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct HeapKb {
    long inUse = -1;
    long kept = -1;
};

HeapKb heapKb()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return {long((info.uordblks + info.hblkhd) / 1024), long(info.fordblks / 1024)};
#else
    return {};
#endif
}

QAbstractButton* visibleButton(QWidget* window, const QString& name)
{
    auto* button = window->findChild<QAbstractButton*>(name);
    return button && button->isVisible() && button->isEnabled() ? button : nullptr;
}

class RoundPlayer : public QObject {
public:
    RoundPlayer(int rounds, quint32 seed) : m_rounds(rounds), m_random(seed)
    {
        connect(&m_timer, &QTimer::timeout, this, &RoundPlayer::step);
        m_timer.start(1);
    }

private:
    void step()
    {
        // A click may wait inside its handler while the timer keeps firing.
        if (m_acting)
            return;
        m_acting = true;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            if (auto* chooser = qobject_cast<wChooseLevel*>(window))
                choose(chooser);
            else if (auto* drill = qobject_cast<DrillWindow*>(window))
                answer(drill);
            else if (auto* results = qobject_cast<wResults*>(window))
                finishRound(results);
            else
                continue;
            break;
        }
        m_acting = false;
    }

    void choose(wChooseLevel* chooser)
    {
        const int mode = m_round % 5 + 1;
        if (auto* radio = visibleButton(chooser, QStringLiteral("RadioButton%1").arg(mode)))
            radio->click();
        if (auto* begin = visibleButton(chooser, QStringLiteral("PushButton1")))
            begin->click();
    }

    void answer(DrillWindow* drill)
    {
        if (auto* ok = visibleButton(drill, QStringLiteral("PushButton2"))) {
            ok->click();
            return;
        }
        const bool right = m_random.bounded(4) != 0;
        int choice = bench::rightAnswerShown(*drill, mGlobals::iPracticeMode);
        if (choice == 0) {
            std::fprintf(stderr, "the problem shown is in no bank\n");
            QCoreApplication::exit(1);
            return;
        }
        if (!right)
            choice = choice % 4 + 1;
        if (auto* radio = visibleButton(drill, QStringLiteral("RadioButton%1").arg(choice)))
            radio->click();
        if (auto* enter = visibleButton(drill, QStringLiteral("PushButton1")))
            enter->click();
    }

    void finishRound(wResults* results)
    {
        ++m_round;
        const HeapKb heap = heapKb();
        std::printf("round=%d mode=%d rss_kb=%ld peak_kb=%ld heap_kb=%ld kept_kb=%ld\n", m_round,
                    (m_round - 1) % 5 + 1, statusKb("VmRSS:"), statusKb("VmHWM:"), heap.inUse,
                    heap.kept);
        std::fflush(stdout);
        if (m_round >= m_rounds) {
            m_timer.stop();
            App::instance()->quitProgram();
            return;
        }
        if (auto* more = visibleButton(results, QStringLiteral("PushButton1")))
            more->click();
    }

    QTimer m_timer;
    int m_rounds;
    int m_round = 0;
    bool m_acting = false;
    QRandomGenerator m_random;
};
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <bundle folder> [rounds] [seed]\n", argv[0]);
        return 2;
    }
    BundlePaths::setExecutableDir(QString::fromLocal8Bit(argv[1]) +
                                  QStringLiteral("/Contents/MacOS"));
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 10;
    const quint32 seed = argc > 3 ? quint32(std::atol(argv[3])) : 1;
    // As the program's own main does.
    keepLargeBlocksOffTheHeap();
    App app(argc, argv, programServices());
    installProgramWindows();
    if (!app.Event_Open())
        return 1;
    openChooser();
    RoundPlayer player(rounds, seed);
    return app.exec();
}
