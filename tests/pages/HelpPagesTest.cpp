// A help page that cannot be read shows as empty, and the log says which one.
#include "pages/HelpPages.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;

class HelpPagesTest : public QObject {
    Q_OBJECT
private slots:
    void unreadablePageIsLogged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << QStringLiteral("NoSuchPage.txt");
        QTest::newRow("a folder") << QStringLiteral("folder");
    }
    void unreadablePageIsLogged()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The folder is made in every row, so the "a folder" row has a real directory at its path.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        const QString path = dir.filePath(name);
        // The whole warning must match, with the path escaped so its dots and slashes match
        // literally; ignoreMessage also fails the row if the warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^the help page ") +
                                                              QRegularExpression::escape(path) +
                                                              QStringLiteral(" cannot be read$")));
        // Both a missing file and a directory must give an empty string rather than any text.
        QCOMPARE(HelpPages::readPageFile(path), QString());
    }
};

QTEST_GUILESS_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
