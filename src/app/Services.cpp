#include "app/Services.h"

#include "app/App.h"
#include "drill/ProblemSelection.h"
#include "platform/SoundPlayer.h"
#include "results/ReportSender.h"

#include <cstdlib>

namespace tallimo {

Services::Services() = default;
Services::~Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;

std::unique_ptr<Services> programServices()
{
    auto services = std::make_unique<Services>();
    services->random = freshlySeededRandom();
    services->sound = std::make_unique<SoundPlayer>();
    services->reportSender = groupReportSender();
    return services;
}

void completeWithProgramServices(Services& services)
{
    if (services.random && services.sound && services.reportSender)
        return;
    std::unique_ptr<Services> program = programServices();
    if (!services.random)
        services.random = std::move(program->random);
    if (!services.sound)
        services.sound = std::move(program->sound);
    if (!services.reportSender)
        services.reportSender = std::move(program->reportSender);
}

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
