#include "help/HelpCommands.h"

#include "app/SingleInstance.h"
#include "help/wAbout.h"
#include "help/wHelp.h"

namespace tallimo {

void showHelpWindow()
{
    SingleInstance<wHelp>::show();
}

void showAboutWindow()
{
    SingleInstance<wAbout>::show();
}

} // namespace tallimo
