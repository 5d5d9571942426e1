// The floor for start-up and memory: the least a Qt program needs to show a window with text.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("One line of text"));
    label.setObjectName(QStringLiteral("floorLabel"));
    label.resize(440, 283);
    label.show();
    return app.exec();
}
