#include "app/App.h"
#include "app/Canvas.h"
#include "app/mGlobals.h"
#include "drill/IllustrationLoader.h"
#include "platform/BundlePaths.h"

namespace tallimo::mGlobals {

bool mSetPicture(std::int32_t id)
{
    pillustration.reset();
    sIllustrationDescription.clear();
    const IllustrationFetch fetched = fetchIllustration(BundlePaths::applicationFolder(), id);
    int errorCode = fetched.errorCode;
    if (errorCode == 0) {
        QPixmap picture = pictureFromData(fetched.png);
        if (!picture.isNull()) {
            pillustration = std::move(picture);
            sIllustrationDescription = fetched.description;
            return true;
        }
        // A stored picture that does not decode is as damaged as a missing one.
        errorCode = 700;
    }
    if (App* app = App::instance())
        app->showFatalAndQuit(illustrationErrorMessage(errorCode));
    return false;
}

} // namespace tallimo::mGlobals
