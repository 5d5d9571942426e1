#include "app/mGlobals.h"

#include "app/Services.h"
#include "log/LogCategories.h"
#include "pictures/IllustrationLoader.h"
#include "protocol/WordReverse.h"

namespace tallimo::mGlobals {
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
    const QString message = illustrationErrorMessage(loaded.error());
    qCWarning(lcStore).noquote() << "illustration" << id << "cannot be loaded:" << message;
    if (const auto& fatalError = services().fatalError)
        fatalError(message);
    return false;
}

QString mEncodeWordReverse(const QString& text)
{
    return tallimo::mEncodeWordReverse(text);
}

} // namespace tallimo::mGlobals
