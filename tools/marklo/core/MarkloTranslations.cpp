/*
 * Loads the English catalogue from the resource system into a translator owned by the application
 * object.
 */
#include "MarkloTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tallimo::marklo {

bool installMarkloTranslations()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/i18n/marklo_en.qm")) ||
        !QCoreApplication::installTranslator(translator)) {
        // On failure the translator is deleted at once instead of staying with the application
        // object unused.
        delete translator;
        return false;
    }
    return true;
}

} // namespace tallimo::marklo
