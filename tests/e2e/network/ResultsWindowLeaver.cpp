// The pupil's side of the report fault tests: the real results window of a finished round, with
// collection on and the real sender, left through More Practice or Quit. It runs only inside the
// network namespace the test script made for it.
//
//   results-leaver PROGRAM-ID NAME more|quit
//
// Prints "closed after N ms" (from the click until the window has closed and its report is
// handled) and exits 0 when the window closed and the program ended normally within 5 s.
#include "PupilHarness.h"
#include "app/App.h"
#include "app/Services.h"
#include "app/SingleInstance.h"
#include "app/mGlobals.h"
#include "program/ProgramServices.h"
#include "program/ProgramWindows.h"
#include "results/wResults.h"
#include "sound/SilentSoundPlayer.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

using namespace tallimo;

int main(int argc, char* argv[])
{
    // Silent: the waits keep their real length without an audio device.
    auto services = programServices();
    services->sound = std::make_unique<SilentSoundPlayer>();
    App app(argc, argv, std::move(services));
    installProgramWindows();
    if (!test::insideTestNamespace("results-leaver"))
        return 4;
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 3 ||
        (args[2] != QLatin1String("more") && args[2] != QLatin1String("quit"))) {
        std::fprintf(stderr, "usage: results-leaver PROGRAM-ID NAME more|quit\n");
        return 2;
    }
    test::startLikeTheProgram(app, "results-leaver");
    mGlobals::iPracticeMode = 4;
    mGlobals::iScore = 7;
    mGlobals::iTotalQuestions = 10;
    mGlobals::bMarkloActive = true;
    mGlobals::sMarkloProgID = args[0];

    openResultsWindow();
    wResults* window = SingleInstance<wResults>::current();
    if (!window)
        return 1;
    window->findChild<QLineEdit*>(QStringLiteral("efName"))->setText(args[1]);
    const QPointer<wResults> watched(window);
    QElapsedTimer sinceClick;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &app, [] {
        std::fprintf(stderr, "results-leaver: the window did not close within 5 s\n");
        std::_Exit(1);
    });
    QTimer::singleShot(0, &app, [&] {
        watchdog.start(5000);
        sinceClick.start();
        window
            ->findChild<QPushButton*>(args[2] == QLatin1String("quit") ? "PushButton2"
                                                                       : "PushButton1")
            ->click();
        if (watched && !watched->isClosed()) {
            std::fprintf(stderr, "results-leaver: the window is still open\n");
            std::_Exit(1);
        }
        std::printf("closed after %lld ms\n", static_cast<long long>(sinceClick.elapsed()));
        std::fflush(stdout);
        app.quitProgram();
    });
    return app.exec();
}
