#include "MarkloTranslations.h"

#include "platform/Languages.h"

namespace tallimo::marklo {

bool installMarkloTranslations(const QStringList& preferred)
{
    return Languages::install(QStringLiteral("marklo"), QStringLiteral(":/i18n"), preferred)
        .fromFile;
}

} // namespace tallimo::marklo
