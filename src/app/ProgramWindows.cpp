#include "app/ProgramWindows.h"

#include "app/WindowHandOver.h"
#include "chooser/wChooseLevel.h"
#include "drill/DrillWindows.h"
#include "help/HelpCommands.h"
#include "results/wResults.h"

namespace tallimo {

void installProgramWindows()
{
    WindowHandOver::install({
        .chooser = &showChooser,
        .drill = &showDrillWindow,
        .results = &showResultsWindow,
        .help = &showHelpWindow,
        .about = &showAboutWindow,
    });
}

} // namespace tallimo
