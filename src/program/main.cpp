#include "app/App.h"
#include "app/Platform.h"
#include "app/WindowHandOver.h"
#include "program/ProgramServices.h"
#include "program/ProgramWindows.h"

int main(int argc, char* argv[])
{
    tallimo::keepLargeBlocksOffTheHeap();
    tallimo::App app(argc, argv, tallimo::programServices());
    tallimo::installProgramWindows();
    if (!app.Event_Open())
        return 0;
    tallimo::WindowHandOver::showChooser();
    return app.exec();
}
