// The program as it starts, then toured by code through every place that reads a bundle file:
// the chooser's pictures, Begin without a mode and the alert, a whole round (nine right answers,
// one wrong) with its sounds and illustrations, the results window and More Practice, the About
// window and every help page. It runs from inside a bundle (<bundle>/Contents/MacOS), finds its
// files from its own location as the program does, and plays sound through the real sound library
// (give it SDL_AUDIODRIVER=dummy to play into nothing).
//
//   BundleTour [help] [about] [round]      (no stage named: all three)
//
// It prints what it saw, one line each:
//   picture <file> <window>/<canvas> <width>x<height> | blank
//   illustration <width>x<height>
//   help <file> <text, percent-encoded>
//   wait <step> <ms> <sound started by the step> [<other sounds waited for>...]
//   sound <file> <length in ms, 0 when it cannot be played>
//   message <text of a message box, dismissed at once as a user would>
//   drill shown | results <score>/<total>
//   ended            the program ended itself on the way (after a message)
//   done             the tour got through; the program then quits through its menu
//
// It refuses to run (exit status 3) while a classroom key file lies beside its bundle.

#include "AppTest.h"
#include "ShownProblem.h"
#include "app/App.h"
#include "app/Canvas.h"
#include "app/Services.h"
#include "app/SingleInstance.h"
#include "app/WindowHandOver.h"
#include "app/mGlobals.h"
#include "chooser/wAlertPractMode.h"
#include "chooser/wChooseLevel.h"
#include "drill/DrillWindow.h"
#include "help/wAbout.h"
#include "help/wHelp.h"
#include "platform/BundlePaths.h"
#include "platform/ResourceNames.h"
#include "program/ProgramServices.h"
#include "program/ProgramWindows.h"
#include "results/wResults.h"
#include "sound/SoundOutput.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

using namespace tallimo;
namespace names = tallimo::ResourceNames;

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

void say(const QString& line)
{
    out() << line << Qt::endl;
}

// Which bundle picture each canvas of each window shows.
struct CanvasPicture {
    const char* window;
    const char* canvas;
    const char* file;
};
constexpr CanvasPicture kCanvasPictures[] = {
    {"wChooseLevel", "Canvas1", names::kTitlePicture},
    {"wChooseLevel", "Canvas2", names::kBorderPicture},
    {"wChooseLevel", "Canvas3", names::kPieChartPicture},
    {"wAlertPractMode", "Canvas1", names::kAlertPicture},
    {"wResults", "Canvas1", names::kTitlePicture},
    {"wResults", "Canvas2", names::kBorderPicture},
    {"wResults", "Canvas3", names::kPieChartPicture},
    {"wAbout", "Canvas1", names::kMakerNamePicture},
    {"wAbout", "Canvas3", names::kMakerLogoPicture},
    {"wAbout", "Canvas4", names::kTitlePicture},
};

// The help window's topic links and the pages they show; the opening page has no link.
struct HelpTopic {
    const char* link;
    const char* file;
};
constexpr HelpTopic kHelpTopics[] = {
    {"StaticText2", names::kGeneralHelpPage},     {"StaticText3", names::kRequirementsHelpPage},
    {"StaticText4", names::kNewsHelpPage},        {"StaticText5", names::kQuestionsHelpPage},
    {"StaticText7", names::kSupportHelpPage},     {"StaticText8", names::kDistributionHelpPage},
    {"StaticText9", names::kOtherTitlesHelpPage},
};

QString sizeOf(const QPixmap& picture)
{
    if (picture.isNull())
        return QStringLiteral("blank");
    const QSize size = picture.deviceIndependentSize().toSize();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

void reportPictures(QWidget* window)
{
    for (const CanvasPicture& entry : kCanvasPictures) {
        if (window->objectName() != QLatin1String(entry.window))
            continue;
        const auto* canvas = test::control<Canvas>(window, QString::fromLatin1(entry.canvas));
        say(QStringLiteral("picture %1 %2/%3 %4")
                .arg(QLatin1String(entry.file), QLatin1String(entry.window),
                     QLatin1String(entry.canvas), sizeOf(canvas->backdrop())));
    }
}

void reportHelpPage(wHelp* help, const char* file)
{
    const QString text =
        test::control<QTextEdit>(help, QStringLiteral("EditField1"))->toPlainText();
    say(QStringLiteral("help %1 %2")
            .arg(QLatin1String(file), QString::fromLatin1(QUrl::toPercentEncoding(text))));
}

// Presses a button the way a pupil does and says how long its handler held the program: the
// handler returns only once its sound wait is over.
void pressAndTime(QAbstractButton* button, const QString& step, const QStringList& sounds)
{
    QElapsedTimer held;
    held.start();
    if (qobject_cast<QRadioButton*>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
    if (!sounds.isEmpty())
        say(QStringLiteral("wait %1 %2 %3").arg(step).arg(held.elapsed()).arg(sounds.join(' ')));
}

void press(QAbstractButton* button)
{
    pressAndTime(button, {}, {});
}

// Reads out and dismisses every message box as soon as it shows.
class MessageReader : public QObject {
public:
    MessageReader()
    {
        connect(&m_poll, &QTimer::timeout, this, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                say(QStringLiteral("message %1").arg(box->text()));
                box->accept();
            }
        });
        m_poll.start(20);
    }

private:
    QTimer m_poll;
};

// Notes every drill window that reaches the screen, whatever the tour is doing then.
class ShownDrillWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<DrillWindow*>(watched))
            say(QStringLiteral("drill shown"));
        return false;
    }
};

class Tour {
public:
    explicit Tour(QStringList stages) : m_stages(std::move(stages)) {}

    // False once the program has ended itself.
    bool run()
    {
        auto* chooser = test::openWindow<wChooseLevel>();
        if (!chooser)
            return fail("no chooser at start");
        reportPictures(chooser);
        if (m_stages.contains(QLatin1String("help")) && !helpStage())
            return false;
        if (m_stages.contains(QLatin1String("about")) && !aboutStage())
            return false;
        if (m_stages.contains(QLatin1String("round")) && !roundStage())
            return false;
        for (const char* sound : {names::kContinueSound, names::kBeginSound, names::kCorrectSound,
                                  names::kWrongSound, names::kChimeSound})
            say(QStringLiteral("sound %1 %2")
                    .arg(QLatin1String(sound))
                    .arg(tallimo::services().sound->length(QString::fromLatin1(sound)).count()));
        return true;
    }

private:
    static bool fail(const char* why)
    {
        say(QStringLiteral("tour failed: %1").arg(QLatin1String(why)));
        return false;
    }

    static bool ended()
    {
        if (!tallimo::services().quitting)
            return false;
        say(QStringLiteral("ended"));
        return true;
    }

    bool helpStage()
    {
        App::instance()->_VutalHelp_Action();
        wHelp* help = SingleInstance<wHelp>::current();
        if (!help)
            return fail("no help window");
        reportHelpPage(help, names::kOpeningHelpPage);
        for (const HelpTopic& topic : kHelpTopics) {
            QTest::mouseClick(test::control<QWidget>(help, QString::fromLatin1(topic.link)),
                              Qt::LeftButton);
            reportHelpPage(help, topic.file);
        }
        help->close();
        return true;
    }

    bool aboutStage()
    {
        App::instance()->_AppleAbout_Action();
        wAbout* about = SingleInstance<wAbout>::current();
        if (!about)
            return fail("no About window");
        reportPictures(about);
        about->close();
        return true;
    }

    bool roundStage()
    {
        const QString continueSound = QString::fromLatin1(names::kContinueSound);
        const QString beginSound = QString::fromLatin1(names::kBeginSound);
        const QString correctSound = QString::fromLatin1(names::kCorrectSound);
        const QString wrongSound = QString::fromLatin1(names::kWrongSound);
        const QString chime = QString::fromLatin1(names::kChimeSound);

        // Begin before any mode is chosen: the alert, once Begin's sound is over.
        auto* chooser = test::openWindow<wChooseLevel>();
        auto* begin = test::control<QPushButton>(chooser, QStringLiteral("PushButton1"));
        pressAndTime(begin, QStringLiteral("Begin-without-mode"), {beginSound});
        auto* alert = SingleInstance<wAlertPractMode>::current();
        if (!alert)
            return fail("no alert after Begin without a mode");
        reportPictures(alert);
        pressAndTime(test::control<QPushButton>(alert, QStringLiteral("PushButton1")),
                     QStringLiteral("alert-OK"), {continueSound});
        if (SingleInstance<wAlertPractMode>::current())
            return fail("OK left the alert open");

        press(test::control<QRadioButton>(chooser, QStringLiteral("RadioButton1")));
        pressAndTime(begin, QStringLiteral("Begin"), {beginSound});
        if (ended())
            return false;
        auto* drill = test::openWindow<DrillWindow>();
        if (!drill)
            return fail("no drill window after Begin");
        say(QStringLiteral("picture %1 drill/Canvas2 %2")
                .arg(QLatin1String(names::kDividerPicture),
                     sizeOf(test::control<Canvas>(drill, QStringLiteral("Canvas2"))->backdrop())));
        say(QStringLiteral("picture %1 drill/Canvas3 %2")
                .arg(QLatin1String(names::kDividerPicture),
                     sizeOf(test::control<Canvas>(drill, QStringLiteral("Canvas3"))->backdrop())));

        for (int problem = 1; problem <= 10; ++problem) {
            say(QStringLiteral("illustration %1")
                    .arg(sizeOf(
                        test::control<Canvas>(drill, QStringLiteral("Canvas1"))->backdrop())));
            const int right = test::rightPosition(drill, 1);
            const int chosen = problem == 9 ? right % 4 + 1 : right;
            press(test::control<QRadioButton>(drill, QStringLiteral("RadioButton%1").arg(chosen)));
            auto* enter = test::control<QPushButton>(drill, QStringLiteral("PushButton1"));
            if (problem < 10)
                press(enter);
            else
                pressAndTime(enter, QStringLiteral("round-end"), {correctSound, wrongSound});
            if (ended())
                return false;
            if (problem == 9)
                press(test::control<QPushButton>(drill, QStringLiteral("PushButton2")));
            if (ended())
                return false;
        }

        auto* results = test::openWindow<wResults>();
        if (!results)
            return fail("no results window after the round");
        say(QStringLiteral("results %1/%2").arg(mGlobals::iScore).arg(mGlobals::iTotalQuestions));
        reportPictures(results);
        pressAndTime(test::control<QPushButton>(results, QStringLiteral("PushButton1")),
                     QStringLiteral("More-Practice"), {continueSound, chime});
        if (!test::openWindow<wChooseLevel>())
            return fail("More Practice showed no chooser");
        return true;
    }

    QStringList m_stages;
};

} // namespace

int main(int argc, char* argv[])
{
    auto services = programServices();
    services->fullSpeedAnimations = true;
    App app(argc, argv, std::move(services));
    installProgramWindows();

    // A tour must never send a report: not with a key file beside the bundle.
    const QString keyFile = BundlePaths::applicationFolder() + QStringLiteral("/MarkloKeyFile");
    if (QFile::exists(keyFile)) {
        say(QStringLiteral("refused: a key file lies beside the bundle (%1)").arg(keyFile));
        return 3;
    }

    QStringList stages = app.arguments().mid(1);
    if (stages.isEmpty())
        stages = {QStringLiteral("help"), QStringLiteral("about"), QStringLiteral("round")};

    MessageReader messages;
    ShownDrillWatcher drills;
    app.installEventFilter(&drills);

    if (!app.Event_Open()) {
        say(QStringLiteral("ended"));
        return 0;
    }
    WindowHandOver::showChooser();

    Tour tour(stages);
    QTimer::singleShot(0, &app, [&tour] {
        if (!tour.run()) {
            // A tour that lost its way ends with a failure; one the program ended has ended.
            if (!tallimo::services().quitting)
                QCoreApplication::exit(1);
            return;
        }
        say(QStringLiteral("done"));
        App::instance()->menu().item(MenuItem::FileQuit)->trigger();
    });
    return app.exec();
}
