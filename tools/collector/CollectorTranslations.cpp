/*
 * Installs the "tallimo-collector" catalogue from the ":/i18n" resources for the preferred
 * languages, and reports whether it was loaded from a file.
 */
#include "CollectorTranslations.h"

#include "platform/Languages.h"

namespace tallimo::collector {

bool installCollectorTranslations(const QStringList& preferred)
{
    return Languages::install(QStringLiteral("tallimo-collector"), QStringLiteral(":/i18n"),
                              preferred)
        .fromFile;
}

} // namespace tallimo::collector
