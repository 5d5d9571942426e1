#include "app/DeferredIconStyle.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

using namespace tallimo;

// The deferred arrow draws exactly what the style it wraps would have drawn.
class DeferredIconStyleTest : public QObject {
    Q_OBJECT
private slots:
    void deferredIconsMatchTheWrappedStyle_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("which");
        QTest::newRow("horizontal extension") << QStyle::SP_ToolBarHorizontalExtensionButton;
        QTest::newRow("vertical extension") << QStyle::SP_ToolBarVerticalExtensionButton;
        QTest::newRow("not deferred") << QStyle::SP_MessageBoxWarning;
    }

    void deferredIconsMatchTheWrappedStyle()
    {
        QFETCH(QStyle::StandardPixmap, which);
        DeferredIconStyle style;
        const QIcon deferred = style.standardIcon(which);
        const QIcon direct = style.baseStyle()->standardIcon(which);
        QVERIFY(!deferred.isNull());
        const QSize size(16, 16);
        QCOMPARE(deferred.actualSize(size), direct.actualSize(size));
        QCOMPARE(deferred.pixmap(size).toImage(), direct.pixmap(size).toImage());

        const auto paintedBy = [size](const QIcon& icon) {
            QImage painted(size, QImage::Format_ARGB32_Premultiplied);
            painted.fill(Qt::transparent);
            QPainter painter(&painted);
            icon.paint(&painter, painted.rect());
            return painted;
        };
        QCOMPARE(paintedBy(deferred), paintedBy(direct));
    }

    void aCopyOutlivesItsStyle()
    {
        QIcon copy;
        {
            DeferredIconStyle style;
            copy = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        }
        QVERIFY(copy.pixmap(16, 16).isNull());
    }
};

QTEST_MAIN(DeferredIconStyleTest)
#include "DeferredIconStyleTest.moc"
