#include "app/Services.h"

#include "app/App.h"
#include "platform/RandomSource.h"
#include "report/ReportSender.h"
#include "sound/SoundOutput.h"

#include <cstdlib>

namespace tallimo {

Services::Services() = default;
Services::~Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;

Services& services()
{
    App* app = App::instance();
    // Every window lives inside the application object, so this is never reached in a working
    // program.
    if (!app)
        std::abort();
    return app->services();
}

} // namespace tallimo
