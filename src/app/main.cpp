#include "app/App.h"
#include "chooser/wChooseLevel.h"

int main(int argc, char* argv[])
{
    tallimo::App app(argc, argv);
    if (!app.Event_Open())
        return 0;
    tallimo::showChooser();
    return app.exec();
}
