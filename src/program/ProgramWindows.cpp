#include "program/ProgramWindows.h"

#include "app/WindowHandOver.h"
#include "chooser/wChooseLevel.h"
#include "drill/DrillWindows.h"
#include "help/HelpCommands.h"
#include "results/wResults.h"

namespace tallimo {

void installProgramWindows()
{
    WindowHandOver::install({
        .chooser = &openChooser,
        .drill = &openDrillWindow,
        .results = &openResultsWindow,
        .help = &openHelpWindow,
        .about = &openAboutWindow,
    });
}

} // namespace tallimo
