#include "app/TextFit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tallimo;

namespace {
const QString kShort = QStringLiteral("Short");
const QString kLong = QStringLiteral("A text a good deal longer than its box");

// A window of 300 x 100 with a label's place at (10, 10, 100, 20) and other controls around it.
struct Window {
    QWidget area;
    QLabel* label = new QLabel(&area);
    explicit Window(const QList<QRect>& others = {})
    {
        area.resize(300, 100);
        QFont font = area.font();
        font.setPixelSize(12);
        area.setFont(font);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(10, 10, 100, 20);
        for (QRect other : others)
            (new QWidget(&area))->setGeometry(other);
    }
};

enum class Fit { AsLaidOut, Wider, Wrapped };
} // namespace

Q_DECLARE_METATYPE(Fit)

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void labelTakesTheRoomItHas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QRect>>("others");
        QTest::addColumn<Fit>("fit");
        const QRect beside(120, 0, 50, 40);
        const QRect below(0, 31, 300, 20);
        QTest::newRow("fits") << kShort << QList<QRect>{beside, below} << Fit::AsLaidOut;
        QTest::newRow("room beside") << kLong << QList<QRect>{below} << Fit::Wider;
        QTest::newRow("room below only") << kLong << QList<QRect>{beside} << Fit::Wrapped;
        QTest::newRow("no room") << kLong << QList<QRect>{beside, below} << Fit::AsLaidOut;
        QTest::newRow("a picture behind") << kLong << QList<QRect>{{0, 0, 300, 100}} << Fit::Wider;
    }

    void labelTakesTheRoomItHas()
    {
        QFETCH(QString, text);
        QFETCH(QList<QRect>, others);
        QFETCH(Fit, fit);
        Window window(others);
        QLabel* label = window.label;
        label->setText(text);
        fitText(label);
        switch (fit) {
        case Fit::AsLaidOut:
            QCOMPARE(label->geometry(), QRect(10, 10, 100, 20));
            QVERIFY(!label->wordWrap());
            break;
        case Fit::Wider:
            QCOMPARE(label->geometry(), QRect(10, 10, label->sizeHint().width(), 20));
            QVERIFY(label->width() > 100);
            break;
        case Fit::Wrapped:
            QVERIFY(label->wordWrap());
            QCOMPARE(label->geometry().topLeft(), QPoint(10, 10));
            QCOMPARE(label->width(), 100);
            QCOMPARE(label->height(), label->heightForWidth(100));
            QVERIFY(label->height() > 20);
            break;
        }
        QCOMPARE(layoutPlace(label), QRect(10, 10, 100, 20));
    }

    void shorterTextGivesTheRoomBack_data()
    {
        QTest::addColumn<QList<QRect>>("others");
        QTest::newRow("wider") << QList<QRect>{};
        QTest::newRow("wrapped") << QList<QRect>{{120, 0, 50, 40}};
    }

    void shorterTextGivesTheRoomBack()
    {
        QFETCH(QList<QRect>, others);
        Window window(others);
        window.label->setText(kLong);
        fitText(window.label);
        QVERIFY(window.label->geometry() != QRect(10, 10, 100, 20));
        window.label->setText(kShort);
        fitText(window.label);
        QCOMPARE(window.label->geometry(), QRect(10, 10, 100, 20));
        QVERIFY(!window.label->wordWrap());
    }

    // A window that moves a control (the results window's More Practice) gives it a new place.
    void movedControlKeepsItsNewPlace()
    {
        Window window;
        window.label->setText(kLong);
        fitText(window.label);
        window.label->setGeometry(10, 60, 100, 20);
        window.label->setText(kShort);
        fitText(window.label);
        QCOMPARE(window.label->geometry(), QRect(10, 60, 100, 20));
        QCOMPARE(layoutPlace(window.label), QRect(10, 60, 100, 20));
    }

    void pushButtonWidensAboutItsCentreInsideTheWindow_data()
    {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("centred");
        QTest::newRow("in the middle") << QRect(120, 40, 60, 24) << true;
        QTest::newRow("at the right edge") << QRect(235, 40, 60, 24) << false;
    }

    void pushButtonWidensAboutItsCentreInsideTheWindow()
    {
        QFETCH(QRect, place);
        QFETCH(bool, centred);
        Window window;
        auto* button = new QPushButton(kLong, &window.area);
        button->setGeometry(place);
        fitText(button);
        QVERIFY(button->width() > place.width());
        QCOMPARE(button->y(), place.y());
        QCOMPARE(button->height(), place.height());
        QVERIFY(QRect(0, 0, 300, 100).contains(button->geometry()));
        if (centred)
            QVERIFY(qAbs(button->geometry().center().x() - place.center().x()) <= 1);
        else
            QCOMPARE(button->geometry().right(), 299);
        QVERIFY(button->fontMetrics().horizontalAdvance(kLong) < button->width());
    }

    void radioButtonWidensToTheRightUpToItsNeighbour()
    {
        Window window({{250, 0, 50, 100}});
        auto* radio = new QRadioButton(kLong, &window.area);
        radio->setGeometry(120, 40, 60, 20);
        fitText(radio);
        QCOMPARE(radio->geometry(), QRect(120, 40, 130, 20));
    }
};

QTEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
