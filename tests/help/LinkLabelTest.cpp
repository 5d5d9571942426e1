/*
 * Checks a LinkLabel on its own 300×200 window: its name, place, underlined 12-pixel Geneva font
 * and colour as created, and a pointing-hand cursor while the pointer is over it. A press on the
 * link followed by a release anywhere gives one activated signal, and a release alone gives none.
 * The press does not travel on to the window, and the drawing stays the same red whether hovered
 * or pressed. init builds a fresh window before each test function, and cleanup deletes it
 * together with the link and the other control it parents.
 */
#include "help/LinkLabel.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tallimo;

namespace {
const QColor kRed(0xED, 0x18, 0x1E);

// Counts the presses that reach a widget.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a press and 0 for any other event.
        presses += event->type() == QEvent::MouseButtonPress;
        // Returning false lets every event, presses included, go on to the window as usual.
        return false;
    }
};
} // namespace

// A link on a window of its own, with room around it to move and release the pointer.
class LinkLabelTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_window = new QWidget;
        m_window->setObjectName(QStringLiteral("window"));
        m_window->resize(300, 200);
        m_link = new LinkLabel(QStringLiteral("link"), {100, 50, 120, 20}, kRed, true, m_window);
        m_link->setText(QStringLiteral("a link"));
        m_other = new QWidget(m_window);
        m_other->setObjectName(QStringLiteral("other"));
        // A second child fills the window's rows 120 to 199, so (150, 160) lands on a control
        // other than the link.
        m_other->setGeometry(0, 120, 300, 80);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup() { delete m_window; }

    void createdAsAnUnderlinedLineInItsColour()
    {
        QCOMPARE(m_link->objectName(), QString("link"));
        QCOMPARE(m_link->geometry(), QRect(100, 50, 120, 20));
        QVERIFY(m_link->font().underline());
        QCOMPARE(m_link->font().pixelSize(), 12);
        QCOMPARE(m_link->font().family(), QString("Geneva"));
        QCOMPARE(m_link->palette().color(QPalette::WindowText), kRed);
    }

    void pointerIsAHandOverTheLinkAndAnArrowAfterIt()
    {
        // Starting at (10, 10), off the link, makes the next move an entry onto it; the QTRY
        // checks wait until the cursor has changed.
        QTest::mouseMove(window(), QPoint(10, 10));
        QTest::mouseMove(window(), linkCentre());
        QTRY_COMPARE(m_link->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(window(), QPoint(150, 160));
        QTRY_COMPARE(m_link->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(window(), linkCentre());
        QTRY_COMPARE(m_link->cursor().shape(), Qt::PointingHandCursor);
    }

    void releaseActsWhereverItHappens_data()
    {
        QTest::addColumn<QPoint>("release");
        QTest::newRow("on the link") << linkCentre();
        QTest::newRow("on another control") << QPoint(150, 160);
        // (-200, 500) lies left of and below the 300×200 window.
        QTest::newRow("outside the window") << QPoint(-200, 500);
    }

    void releaseActsWhereverItHappens()
    {
        QFETCH(QPoint, release);
        QSignalSpy activated(m_link, &LinkLabel::activated);
        QTest::mousePress(window(), Qt::LeftButton, {}, linkCentre());
        QCOMPARE(activated.count(), 0);
        QTest::mouseMove(window(), release);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, release);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(m_link->palette().color(QPalette::WindowText), kRed);
    }

    void thePressStaysWithTheLink()
    {
        // Named window, this counter hides the window() helper, hence this->window() below. The
        // filter sits on the window, so a press the link keeps is not counted, while the press at
        // (10, 10), off the link, is.
        PressCounter window;
        m_window->installEventFilter(&window);
        QTest::mousePress(this->window(), Qt::LeftButton, {}, linkCentre());
        QTest::mouseRelease(this->window(), Qt::LeftButton, {}, linkCentre());
        QCOMPARE(window.presses, 0);
        QTest::mouseClick(this->window(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(window.presses, 1);
    }

    void aReleaseWithoutAPressOnTheLinkDoesNothing()
    {
        QSignalSpy activated(m_link, &LinkLabel::activated);
        QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(150, 160));
        QTest::mouseMove(window(), linkCentre());
        QTest::mouseRelease(window(), Qt::LeftButton, {}, linkCentre());
        QCOMPARE(activated.count(), 0);
    }

    void colourStaysOnHoverAndPress()
    {
        QTest::mouseMove(window(), linkCentre());
        QTest::mousePress(window(), Qt::LeftButton, {}, linkCentre());
        QCOMPARE(m_link->palette().color(QPalette::WindowText), kRed);
        // The drawing made while pressed is kept, so the comparison after release and moving away
        // shows that both states draw alike.
        QImage pressed = m_link->grab().toImage();
        QTest::mouseRelease(window(), Qt::LeftButton, {}, linkCentre());
        QTest::mouseMove(window(), QPoint(150, 160));
        QCOMPARE(m_link->grab().toImage(), pressed);
        QVERIFY(hasColour(pressed, kRed));
    }

private:
    QWindow* window() const { return m_window->windowHandle(); }
    // A point 10 pixels in from the link's left edge (it spans columns 100 to 219) and midway down
    // its rows 50 to 69.
    QPoint linkCentre() const { return QPoint(110, 60); }

    // Looks for an exact colour match over every pixel, stops at the first one, and gives false
    // for an empty image.
    static bool hasColour(const QImage& image, const QColor& colour)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    }

    QWidget* m_window = nullptr;
    LinkLabel* m_link = nullptr;
    QWidget* m_other = nullptr;
};

QTEST_MAIN(LinkLabelTest)
#include "LinkLabelTest.moc"
