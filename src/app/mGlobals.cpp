#include "app/mGlobals.h"

#include "drill/IllustrationLoader.h"
#include "protocol/WordReverse.h"

namespace tallimo::mGlobals {
namespace {
FatalErrorHandler& fatalErrorHandler()
{
    static FatalErrorHandler handler;
    return handler;
}
} // namespace

void setFatalErrorHandler(FatalErrorHandler handler)
{
    fatalErrorHandler() = std::move(handler);
}

bool mSetPicture(std::int32_t id)
{
    pillustration.reset();
    sIllustrationDescription.clear();
    const LoadedIllustration loaded = loadIllustration(id);
    if (loaded.ok()) {
        pillustration = QPixmap::fromImage(loaded.picture());
        sIllustrationDescription = loaded.description();
        return true;
    }
    if (fatalErrorHandler())
        fatalErrorHandler()(illustrationErrorMessage(loaded.error()));
    return false;
}

QString mEncodeWordReverse(const QString& text)
{
    return tallimo::mEncodeWordReverse(text);
}

} // namespace tallimo::mGlobals
