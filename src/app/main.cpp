#include "app/App.h"
#include "app/ProgramWindows.h"
#include "app/WindowHandOver.h"

int main(int argc, char* argv[])
{
    tallimo::App app(argc, argv);
    tallimo::installProgramWindows();
    if (!app.Event_Open())
        return 0;
    tallimo::WindowHandOver::showChooser();
    return app.exec();
}
