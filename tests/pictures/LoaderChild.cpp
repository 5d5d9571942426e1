// Loads one illustration from a bundle the way a drill window does, inside the real application
// object. Any message box is read out to stdout and dismissed, as a user would.
//   LoaderChild <executable folder inside a bundle> <illustration id>

#include "AppTest.h"
#include "app/App.h"
#include "app/mGlobals.h"
#include "platform/BundlePaths.h"

#include <QMessageBox>
#include <QTextStream>
#include <QTimer>

int main(int argc, char* argv[])
{
    tallimo::App app(argc, argv, tallimo::test::testServices());
    if (argc != 3)
        return 2;
    tallimo::BundlePaths::setExecutableDir(QString::fromLocal8Bit(argv[1]));
    const int id = QString::fromLocal8Bit(argv[2]).toInt();

    QTimer dismisser;
    QObject::connect(&dismisser, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QTextStream(stdout) << "message: " << box->text() << Qt::endl;
            box->accept();
        }
    });
    dismisser.start(20);

    QTimer::singleShot(0, [id] {
        if (tallimo::mGlobals::mSetPicture(id)) {
            const QSize size = tallimo::mGlobals::pillustration->deviceIndependentSize().toSize();
            QTextStream(stdout) << "loaded " << size.width() << 'x' << size.height() << Qt::endl;
            QCoreApplication::exit(0);
        }
    });
    return app.exec();
}
