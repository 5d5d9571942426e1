// What a screen reader finds in a drill window: every control named, with its role; the
// illustration described in words; the score, the remaining questions and the correction
// announced as they change.
#include "AppTest.h"
#include "DrillRound.h"
#include "ShownProblem.h"
#include "TestBundle.h"
#include "app/mGlobals.h"
#include "drill/DrillWindow.h"
#include "results/wResults.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

using namespace tallimo;
using tallimo::test::closeEveryWindow;
using tallimo::test::control;
using tallimo::test::startRound;

namespace {
struct Announcement {
    QString control;
    QAccessible::Event type;
    QString value;
};

QList<Announcement>& announcements()
{
    static QList<Announcement> heard;
    return heard;
}

void listen(QAccessibleEvent* event)
{
    QObject* object = event->object();
    if (!object)
        return;
    QString value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    announcements().append({object->objectName(), event->type(), value});
}

bool heard(const QString& control, QAccessible::Event type, const QString& value = {})
{
    for (const Announcement& announcement : std::as_const(announcements()))
        if (announcement.control == control && announcement.type == type &&
            announcement.value == value)
            return true;
    return false;
}

void choose(DrillWindow* drill, int position)
{
    control<QRadioButton>(drill, QStringLiteral("RadioButton%1").arg(position))->click();
}

QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// The tree as a screen reader walks it: role, name, description and the states that matter.
void dumpTree(QAccessibleInterface* node, int depth, QStringList& lines)
{
    const QAccessible::State state = node->state();
    QStringList states;
    if (state.invisible)
        states << "invisible";
    if (state.disabled)
        states << "disabled";
    if (state.focused)
        states << "focused";
    if (state.checked)
        states << "checked";
    if (state.defaultButton)
        states << "default";
    QString line = QString(depth * 2, QLatin1Char(' ')) + roleName(node->role()) + " \"" +
                   node->text(QAccessible::Name) + '"';
    if (const QString description = node->text(QAccessible::Description); !description.isEmpty())
        line += " — " + description;
    if (!states.isEmpty())
        line += " [" + states.join(", ") + ']';
    lines << line;
    for (int i = 0; i < node->childCount(); ++i)
        dumpTree(node->child(i), depth + 1, lines);
}
} // namespace

class DrillAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        test::useBuiltBundle();
        test::sendReportsThrough([](const QString&, const QString&) { return true; });
        // As when a screen reader is running: the program sends its events, and they come here.
        QAccessible::installUpdateHandler(&listen);
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
    }
    void init() { announcements().clear(); }
    void cleanup() { closeEveryWindow(); }

    void everyControlHasANameAndARole_data() { test::addModeRows(); }

    void everyControlHasANameAndARole()
    {
        QFETCH(int, mode);
        DrillWindow* drill = startRound(mode);
        QVERIFY(drill);
        const QMap<QString, QAccessible::Role> roles = {
            {"Canvas1", QAccessible::Graphic},          {"Canvas2", QAccessible::Separator},
            {"Canvas3", QAccessible::Separator},        {"StaticText1", QAccessible::StaticText},
            {"StaticText2", QAccessible::StaticText},   {"StaticText3", QAccessible::StaticText},
            {"StaticText4", QAccessible::StaticText},   {"RadioButton1", QAccessible::RadioButton},
            {"RadioButton2", QAccessible::RadioButton}, {"RadioButton3", QAccessible::RadioButton},
            {"RadioButton4", QAccessible::RadioButton}, {"PushButton1", QAccessible::Button},
            {"PushButton2", QAccessible::Button}};
        const QList<QWidget*> controls = drill->content()->findChildren<QWidget*>();
        QCOMPARE(controls.size(), roles.size());
        for (QWidget* widget : controls) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(accessible && accessible->isValid(), qPrintable(widget->objectName()));
            QCOMPARE(accessible->role(), roles.value(widget->objectName(), QAccessible::NoRole));
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(widget->objectName()));
        }
        for (int position = 1; position <= 4; ++position) {
            auto* answer =
                control<QRadioButton>(drill, QStringLiteral("RadioButton%1").arg(position));
            QCOMPARE(QAccessible::queryAccessibleInterface(answer)->text(QAccessible::Name),
                     answer->text());
        }
        QAccessibleInterface* illustration =
            QAccessible::queryAccessibleInterface(control<QWidget>(drill, "Canvas1"));
        QVERIFY(!mGlobals::sIllustrationDescription.isEmpty());
        QCOMPARE(illustration->text(QAccessible::Description), mGlobals::sIllustrationDescription);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(drill);
        const char* const titles[] = {"Recognition Practice", "Addition Practice",
                                      "Subtraction Practice", "Reduce Fractions",
                                      "Estimation Practice"};
        QCOMPARE(window->text(QAccessible::Name), QString(titles[mode - 1]));
        QVERIFY(QAccessible::queryAccessibleInterface(control<QPushButton>(drill, "PushButton1"))
                    ->state()
                    .defaultButton);
    }

    void theIllustrationIsDescribedAfreshForEachProblem()
    {
        DrillWindow* drill = startRound(1);
        QAccessibleInterface* illustration =
            QAccessible::queryAccessibleInterface(control<QWidget>(drill, "Canvas1"));
        QStringList seen;
        for (int problem = 0; problem < 5; ++problem) {
            const QString description = illustration->text(QAccessible::Description);
            QVERIFY(description.startsWith("A pie") || description.contains("pies"));
            seen << description;
            choose(drill, test::rightPosition(drill, 1));
            control<QPushButton>(drill, "PushButton1")->click();
        }
        seen.removeDuplicates();
        QVERIFY(seen.size() > 1);
    }

    void scoreRemainingAndCorrectionAreAnnounced()
    {
        DrillWindow* drill = startRound(2);
        announcements().clear();
        choose(drill, test::rightPosition(drill, 2));
        control<QPushButton>(drill, "PushButton1")->click();
        QVERIFY(heard("StaticText2", QAccessible::ValueChanged, "Score: 1"));
        QVERIFY(heard("StaticText3", QAccessible::ValueChanged, "Questions Remaining: 9"));
        QVERIFY(!heard("StaticText4", QAccessible::Alert));

        const QString correction = "The correct answer was " + test::rightAnswer(drill, 2) + ".";
        choose(drill, test::rightPosition(drill, 2) % 4 + 1);
        control<QPushButton>(drill, "PushButton1")->click();
        QVERIFY(heard("StaticText4", QAccessible::Alert));
        QVERIFY(heard("StaticText4", QAccessible::ObjectShow));
        QCOMPARE(QAccessible::queryAccessibleInterface(control<QLabel>(drill, "StaticText4"))
                     ->text(QAccessible::Name),
                 correction);
        QVERIFY(!heard("StaticText3", QAccessible::ValueChanged, "Questions Remaining: 8"));

        control<QPushButton>(drill, "PushButton2")->click();
        QVERIFY(heard("StaticText3", QAccessible::ValueChanged, "Questions Remaining: 8"));
        QVERIFY(!heard("StaticText2", QAccessible::ValueChanged, "Score: 2"));
    }

    // Prints what a screen reader finds in a drill window: TALLIMO_DUMP_ACCESSIBLE=1
    void accessibleTree()
    {
        DrillWindow* drill = startRound(1);
        QVERIFY(QTest::qWaitForWindowActive(drill));
        QStringList lines;
        dumpTree(QAccessible::queryAccessibleInterface(drill), 0, lines);
        QVERIFY(lines.size() > 13);
        if (qEnvironmentVariableIsSet("TALLIMO_DUMP_ACCESSIBLE"))
            qInfo().noquote() << '\n' + lines.join('\n');
    }
};

TALLIMO_APP_TEST_MAIN(DrillAccessibilityTest)
#include "DrillAccessibilityTest.moc"
