// The School's Systems menu offscreen, answered as a teacher would: a workbook of the rows shown,
// and a pupil erased from the table and the database after the confirmation.
#include "BoardWaits.h"
#include "MarkloTranslations.h"
#include "MarkloWindow.h"
#include "receiver/ScoreReport.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo::marklo;

namespace {

// Builds one report per pupil in which only the name and the score change; a score of 5 gives "You
// scored 5 correct out of 10 questions." The sender address, port and line are the same for every
// report, and the time is the current UTC time.
tallimo::ScoreReport report(const QString& name, int score)
{
    return tallimo::scoreReportOf(
        name + QStringLiteral(",Vumo Tallimo 2.2,Skill Level 1: Simple Recognition\nYou scored "
                              "%1 correct out of 10 questions.,9:41 AM 3/14/26")
                   .arg(score),
        QHostAddress(QStringLiteral("10.213.7.1")), 50000, QDateTime::currentDateTimeUtc());
}

// Searches only the actions of the window's "schoolMenu" by object name. It returns null when the
// menu or the action is missing, so each test QVERIFYs the result before triggering it.
QAction* schoolAction(const MarkloWindow& window, const QString& objectName)
{
    const auto* menu = window.findChild<QMenu*>(QStringLiteral("schoolMenu"));
    for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
        if (action->objectName() == objectName)
            return action;
    }
    return nullptr;
}

// Answers each dialog that opens until `done`: the pupil's name, the file to write, and yes.
class Teacher : public QObject {
public:
    // The 20 ms timer keeps firing inside the nested event loops of the modal dialogs, so the
    // dialogs get answered while trigger() is still blocked. For that reason the Teacher must
    // exist before the action is triggered.
    Teacher(QString pupil, QString path) : m_pupil(std::move(pupil)), m_path(std::move(path))
    {
        connect(&m_timer, &QTimer::timeout, this, &Teacher::answer);
        m_timer.start(20);
    }
    // Holds each prompt answered, in order: an input label, a file dialog title or a message text.
    // The tests join them with '|' and show them when a check fails.
    QStringList asked;

private:
    void answer()
    {
        // When no modal dialog is open, none of the casts match and that tick does nothing.
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            asked << input->labelText();
            input->setTextValue(m_pupil);
            input->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            asked << files->windowTitle();
            // The name field, which holds the name Marklo offers, takes the path typed in.
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(m_path);
            static_cast<QDialog*>(files)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked << box->text();
            // A question box is confirmed with Yes. A box without a Yes button is simply accepted.
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        }
    }

    QString m_pupil;
    QString m_path;
    QTimer m_timer;
};

} // namespace

class SchoolMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Redirects HOME and Qt's standard locations, so settings and data stay inside the
        // temporary directory for the whole run.
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(installMarkloTranslations());
    }
    void writesAWorkbookOfTheRowsShown();
    void erasesAPupilAfterTheConfirmation();

private:
    // Each test opens its own SQLite file, so rows written by one test never show up in the other.
    DatabaseTarget sqlite(const QString& name) const
    {
        DatabaseTarget target;
        target.sqlitePath = m_dir.filePath(name);
        return target;
    }
    QTemporaryDir m_dir;
};

void SchoolMenuTest::writesAWorkbookOfTheRowsShown()
{
    MarkloWindow window;
    QVERIFY(test::opened(window, sqlite(QStringLiteral("workbook.sqlite"))));
    window.acceptReport(report(QStringLiteral("Ann"), 5));
    window.acceptReport(report(QStringLiteral("Bob"), 9));
    // The rows appear asynchronously, which is why the test polls for them instead of checking
    // once.
    QTRY_COMPARE(window.model()->rowCount(), 2);
    const QString path = m_dir.filePath(QStringLiteral("class.xlsx"));
    QAction* action = schoolAction(window, QStringLiteral("exportWorkbookAction"));
    QVERIFY(action);
    Teacher teacher({}, path);
    action->trigger();
    // Waits up to 10 s for a non-empty workbook. On timeout, the prompts seen so far explain where
    // the dialogs stopped.
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(path).size() > 0,
                              qPrintable(teacher.asked.join(QLatin1Char('|'))), 10000);
    QFile workbook(path);
    QVERIFY(workbook.open(QIODevice::ReadOnly));
    QVERIFY(workbook.read(2) == "PK"); // a zip, as every .xlsx is
    // A finished export must leave no ".partial" file next to the workbook.
    QVERIFY(!QFile::exists(path + QStringLiteral(".partial")));
}

void SchoolMenuTest::erasesAPupilAfterTheConfirmation()
{
    MarkloWindow window;
    const DatabaseTarget target = sqlite(QStringLiteral("erase.sqlite"));
    QVERIFY(test::opened(window, target));
    window.acceptReport(report(QStringLiteral("Ann"), 5));
    // Erasing "Ann" also removes "ann", so 3 rows drop to 1. The erasure log then records 2
    // removed rows.
    window.acceptReport(report(QStringLiteral("ann"), 6));
    window.acceptReport(report(QStringLiteral("Bob"), 9));
    QTRY_COMPARE(window.model()->rowCount(), 3);
    // Waits until the queue has written all three rows, so the erasure acts on the full database.
    QTRY_COMPARE(window.storeQueue()->waitingCount(), 0);
    QAction* action = schoolAction(window, QStringLiteral("erasePupilAction"));
    QVERIFY(action);
    Teacher teacher(QStringLiteral("Ann"), {});
    action->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(window.model()->rowCount(), 1, 10000);
    QCOMPARE(window.model()->results().front().pupilName, QStringLiteral("Bob"));
    // The second prompt is the confirmation and must name the pupil. The first prompt is the name
    // input.
    QVERIFY2(teacher.asked.size() >= 2 && teacher.asked[1].contains(QStringLiteral("Ann")),
             qPrintable(teacher.asked.join(QLatin1Char('|'))));

    // Opens the same file through a separate store, so the test checks the database itself and not
    // the window's model.
    ResultStore store;
    QVERIFY(store.open(target));
    QCOMPARE(store.results().size(), size_t(1));
    QSqlQuery erasures(store.database());
    QVERIFY(erasures.exec(QStringLiteral("SELECT rows_removed FROM erasures")));
    QVERIFY(erasures.next());
    QCOMPARE(erasures.value(0).toLongLong(), qint64(2));
}

QTEST_MAIN(SchoolMenuTest)
#include "SchoolMenuTest.moc"
