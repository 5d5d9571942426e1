// The path from Enter on a right answer until the next problem is painted, beside its floor:
// reading and decoding the same pictures alone. Each step of the path is also timed on its own,
// so the report can give each step's share.
//
//   tallimo_problem_path_benchmark <bundle folder> [Google Benchmark options]
//
// Runs on the offscreen platform, silently (no audio device is opened).
#include "app/App.h"
#include "app/Canvas.h"
#include "app/Services.h"
#include "app/mGlobals.h"
#include "banks/Banks.h"
#include "banks/ProblemSelection.h"
#include "drill/DrillWindow.h"
#include "drill/DrillWindows.h"
#include "pictures/PictureStore.h"
#include "platform/BundlePaths.h"
#include "platform/PictureScale.h"
#include "program/ProgramServices.h"
#include "support/RightAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {
using namespace tallimo;

// Picture bytes as a drill window shows them.
QPixmap picturePixmap(const QByteArray& png)
{
    QImage image = decodePng(png);
    image.setDevicePixelRatio(kPictureScale);
    return QPixmap::fromImage(std::move(image));
}

QString storePath()
{
    return BundlePaths::resource(QStringLiteral("ProgramResources"));
}

// The ids of every picture the mode's bank shows, one entry per problem, so a walk through the
// list meets each picture as often as a random round does.
std::vector<std::int32_t> pictureIdsOf(int mode)
{
    std::vector<std::int32_t> ids;
    const Bank& bank = bankFor(mode);
    for (int number = 1; number <= bank.size(); ++number)
        ids.push_back(bank.problem(number).illustrationId);
    return ids;
}

void pumpEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void chooseRightAnswer(DrillWindow& window, int mode)
{
    const int right = bench::rightAnswerShown(window, mode);
    window.findChild<QAbstractButton*>(QStringLiteral("RadioButton%1").arg(right))->click();
}

void pressEnter(DrillWindow& window)
{
    window.findChild<QAbstractButton*>(QStringLiteral("PushButton1"))->click();
}

// A drill window of the mode, shown, that never runs out of problems to pose.
class OpenDrill {
public:
    explicit OpenDrill(int mode) : m_mode(mode) { reopen(); }
    ~OpenDrill() { close(); }

    DrillWindow& window() { return *m_window; }
    int mode() const { return m_mode; }

    // A fresh window once the bank is nearly used up, so selection never starves.
    void keepFresh()
    {
        if (++m_posed >= bankFor(m_mode).size() - 1)
            reopen();
        mGlobals::iQuestionsRemaining = 1000;
    }

private:
    void close()
    {
        if (m_window) {
            m_window->close();
            pumpEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void reopen()
    {
        close();
        mGlobals::iTotalQuestions = 1000;
        m_window = newDrillWindow(m_mode);
        m_window->show();
        m_window->Event_Open();
        pumpEvents();
        m_posed = 1;
    }

    int m_mode;
    int m_posed = 0;
    QPointer<DrillWindow> m_window;
};

void BM_ProblemPath(benchmark::State& state)
{
    OpenDrill drill(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        drill.keepFresh();
        DrillWindow& window = drill.window();
        chooseRightAnswer(window, drill.mode());
        pumpEvents();
        state.ResumeTiming();
        pressEnter(window);
        pumpEvents();
    }
}

void BM_Floor_ReadAndDecodePng(benchmark::State& state)
{
    const std::vector<std::int32_t> ids = pictureIdsOf(int(state.range(0)));
    QTemporaryDir folder;
    std::vector<QString> files;
    for (std::int32_t id : ids) {
        const QString file = folder.filePath(QStringLiteral("%1.png").arg(id));
        QFile out(file);
        if (!out.exists() &&
            (!out.open(QIODevice::WriteOnly) || out.write(readPicture(storePath(), id).png) < 0)) {
            state.SkipWithError("cannot write the pictures");
            return;
        }
        files.push_back(file);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        QImageReader reader(files[next++ % files.size()]);
        benchmark::DoNotOptimize(reader.read());
    }
}

void BM_Step_Selection(benchmark::State& state)
{
    const int mode = int(state.range(0));
    const Bank& bank = bankFor(mode);
    ProblemSelector selector(bank.size());
    int posed = 0;
    for (auto _ : state) {
        if (++posed >= bank.size() - 1) {
            selector = ProblemSelector(bank.size());
            posed = 1;
        }
        const ProblemDraw drawn = selector.draw(*services().random);
        benchmark::DoNotOptimize(questionText(bank, bank.problem(drawn.problemNumber)));
        selector.markAsked(drawn.problemNumber);
    }
}

void BM_Step_StoreFetch(benchmark::State& state)
{
    const std::vector<std::int32_t> ids = pictureIdsOf(int(state.range(0)));
    const QString store = storePath();
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(readPicture(store, ids[next++ % ids.size()]));
}

void BM_Step_Decode(benchmark::State& state)
{
    std::vector<QByteArray> pictures;
    for (std::int32_t id : pictureIdsOf(int(state.range(0))))
        pictures.push_back(readPicture(storePath(), id).png);
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(picturePixmap(pictures[next++ % pictures.size()]));
}

// Putting a decoded problem on screen: the picture, the texts, and the repaint they cause.
void BM_Step_UpdateAndPaint(benchmark::State& state)
{
    const int mode = int(state.range(0));
    std::vector<QPixmap> pictures;
    for (std::int32_t id : pictureIdsOf(mode))
        pictures.push_back(picturePixmap(readPicture(storePath(), id).png));
    OpenDrill drill(mode);
    DrillWindow& window = drill.window();
    auto* canvas = window.findChild<Canvas*>(QStringLiteral("Canvas1"));
    auto* question = window.findChild<QLabel*>(QStringLiteral("StaticText1"));
    const QList<QAbstractButton*> answers = {
        window.findChild<QAbstractButton*>(QStringLiteral("RadioButton1")),
        window.findChild<QAbstractButton*>(QStringLiteral("RadioButton2")),
        window.findChild<QAbstractButton*>(QStringLiteral("RadioButton3")),
        window.findChild<QAbstractButton*>(QStringLiteral("RadioButton4"))};
    std::size_t next = 0;
    for (auto _ : state) {
        const std::size_t index = next++;
        canvas->setBackdrop(pictures[index % pictures.size()]);
        question->setText(QStringLiteral("Question %1").arg(index));
        for (QAbstractButton* answer : answers)
            answer->setText(QStringLiteral("%1/%2").arg(index % 9 + 1).arg(index % 7 + 2));
        pumpEvents();
    }
}

void modes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);
}

// Each mode's path runs right beside its floor, so a change of load between them moves both.
void registerPathAndFloorByTurns()
{
    for (int mode = 1; mode <= 5; ++mode) {
        benchmark::RegisterBenchmark("BM_ProblemPath", BM_ProblemPath)
            ->Arg(mode)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_Floor_ReadAndDecodePng", BM_Floor_ReadAndDecodePng)
            ->Arg(mode)
            ->Unit(benchmark::kMicrosecond);
    }
}

BENCHMARK(BM_Step_Selection)->Apply(modes);
BENCHMARK(BM_Step_StoreFetch)->Apply(modes);
BENCHMARK(BM_Step_Decode)->Apply(modes);
BENCHMARK(BM_Step_UpdateAndPaint)->Apply(modes);
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s <bundle folder> [benchmark options]\n", argv[0]);
        return 2;
    }
    BundlePaths::setExecutableDir(QString::fromLocal8Bit(argv[1]) +
                                  QStringLiteral("/Contents/MacOS"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    App app(qtArgc, argv, programServices());
    if (!app.Event_Open())
        return 1;
    // First-time costs (glyph caches, the first paint of each window) belong to no one problem.
    for (int mode = 1; mode <= 5; ++mode) {
        OpenDrill warmUp(mode);
        for (int i = 0; i < 5; ++i) {
            warmUp.keepFresh();
            DrillWindow& window = warmUp.window();
            chooseRightAnswer(window, mode);
            pressEnter(window);
            pumpEvents();
        }
    }
    // The bundle folder is ours, not Google Benchmark's.
    argv[1] = argv[0];
    int benchmarkArgc = argc - 1;
    benchmark::Initialize(&benchmarkArgc, argv + 1);
    registerPathAndFloorByTurns();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
