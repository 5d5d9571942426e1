// The floor for start-up and memory: the least a Qt program needs to show a window with text.
//
// Built a second time with TALLIMO_FLOOR_OPENS_SOUND, it also opens the program's sound library
// and audio device once its window has been painted, as the program does: the difference between
// the two floors is what sound costs any program, whatever its windows.
#include <QApplication>
#include <QLabel>

#ifdef TALLIMO_FLOOR_OPENS_SOUND
#include "sound/SoundPlayer.h"

#include <QTimer>
#endif

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("One line of text"));
    label.setObjectName(QStringLiteral("floorLabel"));
    label.resize(440, 283);
    label.show();
#ifdef TALLIMO_FLOOR_OPENS_SOUND
    // A zero timer fires once the events queued by show(), the first paint among them, are done.
    static tallimo::SoundPlayer player;
    QTimer::singleShot(0, [] { player.prepare(); });
#endif
    return app.exec();
}
