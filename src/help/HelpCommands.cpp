#include "help/HelpCommands.h"

#include "app/SingleInstance.h"
#include "help/wAbout.h"
#include "help/wHelp.h"

namespace tallimo {

void openHelpWindow()
{
    SingleInstance<wHelp>::show();
}

void openAboutWindow()
{
    SingleInstance<wAbout>::show();
}

} // namespace tallimo
