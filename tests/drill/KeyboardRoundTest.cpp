// A whole round played with the keyboard alone, by key events delivered as the window system
// delivers them: chooser, drill window, results window and back to the chooser.
#include "AppTest.h"
#include "ShownProblem.h"
#include "TestBundle.h"
#include "app/SingleInstance.h"
#include "app/WindowHandOver.h"
#include "app/mGlobals.h"
#include "chooser/wChooseLevel.h"
#include "drill/DrillWindow.h"
#include "results/wResults.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace tallimo;
using tallimo::test::closeEveryWindow;
using tallimo::test::control;

namespace {
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWindow* window = QGuiApplication::focusWindow();
    QVERIFY(window);
    QTest::keyClick(window, key, modifiers);
}

QWidget* focused()
{
    return QApplication::focusWidget();
}

QString focusName()
{
    return focused() ? focused()->objectName() : QString();
}

template <class W> W* activeWindowOf()
{
    W* window = nullptr;
    [&] { QTRY_VERIFY((window = qobject_cast<W*>(QApplication::activeWindow())) != nullptr); }();
    return window;
}

// Chooses an answer with the arrow keys alone, from the first answer where each problem starts.
void chooseByArrows(DrillWindow* drill, int position)
{
    QCOMPARE(focusName(), QString("RadioButton1"));
    // Right from the first answer chooses the second, and so on round to the first again.
    const int presses = position == 1 ? 4 : position - 1;
    for (int i = 0; i < presses; ++i)
        pressKey(Qt::Key_Right);
    auto* chosen = control<QRadioButton>(drill, QStringLiteral("RadioButton%1").arg(position));
    QVERIFY(chosen->isChecked());
    QCOMPARE(focused(), static_cast<QWidget*>(chosen));
}
} // namespace

class KeyboardRoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        test::useBuiltBundle();
        test::sendReportsThrough([](const QString&, const QString&) { return true; });
    }
    void cleanup()
    {
        closeEveryWindow();
        mGlobals::bMarkloActive = false;
    }

    void wholeRoundByKeyboard_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("collecting");
        QTest::newRow("Reduce Fractions, name asked") << 4 << true;
        QTest::newRow("Estimate, time shown") << 5 << false;
    }

    void wholeRoundByKeyboard()
    {
        QFETCH(int, mode);
        QFETCH(bool, collecting);
        mGlobals::iPracticeMode = 0;
        mGlobals::bMarkloActive = collecting;
        WindowHandOver::showChooser();
        auto* chooser = activeWindowOf<wChooseLevel>();
        QVERIFY(chooser);
        QCOMPARE(focusName(), QString("RadioButton1"));
        for (int i = 1; i < mode; ++i)
            pressKey(Qt::Key_Down);
        QCOMPARE(mGlobals::iPracticeMode, mode);
        pressKey(Qt::Key_Return);

        QPointer<DrillWindow> drill = activeWindowOf<DrillWindow>();
        QVERIFY(drill);
        auto* enter = control<QPushButton>(drill, "PushButton1");
        auto* ok = control<QPushButton>(drill, "PushButton2");
        const int wrongProblems[] = {2, 7};
        for (int problem = 1; problem <= 10; ++problem) {
            QVERIFY(drill && !drill->isClosed());
            QVERIFY(focused() && focused()->hasFocus());
            QVERIFY(enter->isDefault() && !ok->isDefault());
            const bool wrong = problem == wrongProblems[0] || problem == wrongProblems[1];
            const int right = test::rightPosition(drill, mode);
            const int position = wrong ? right % 4 + 1 : right;
            chooseByArrows(drill, position);
            pressKey(Qt::Key_Return);
            if (wrong) {
                QVERIFY(ok->isVisible() && ok->isEnabled());
                QVERIFY(ok->isDefault() && !enter->isDefault());
                QCOMPARE(focused(), static_cast<QWidget*>(ok));
                pressKey(Qt::Key_Return);
            }
        }
        QTRY_VERIFY(!drill);

        auto* results = activeWindowOf<wResults>();
        QVERIFY(results);
        QVERIFY(control<QLabel>(results, "StaticText1")
                    ->text()
                    .endsWith("You scored 8 correct out of 10 questions."));
        QStringList reached;
        for (int i = 0; i < 3; ++i) {
            reached << focusName();
            pressKey(Qt::Key_Tab);
        }
        reached.sort();
        QStringList expected = {"PushButton1", "PushButton2"};
        if (collecting) {
            expected << "efName";
        } else {
            expected << "PushButton1"; // round again
        }
        expected.sort();
        QCOMPARE(reached, expected);

        while (focusName() != QLatin1String("PushButton1"))
            pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Space);
        QVERIFY(activeWindowOf<wChooseLevel>());
        QCOMPARE(focusName(), QStringLiteral("RadioButton%1").arg(mode));
    }

    void typedNameReachesTheField()
    {
        mGlobals::bMarkloActive = true;
        mGlobals::iPracticeMode = 1;
        mGlobals::iTotalQuestions = 10;
        WindowHandOver::showResultsWindow();
        auto* results = activeWindowOf<wResults>();
        QVERIFY(results);
        QCOMPARE(focusName(), QString("efName"));
        for (Qt::Key key : {Qt::Key_A, Qt::Key_N, Qt::Key_A})
            pressKey(key);
        QCOMPARE(control<QLineEdit>(results, "efName")->text(), QString("ana"));
    }
};

TALLIMO_APP_TEST_MAIN(KeyboardRoundTest)
#include "KeyboardRoundTest.moc"
