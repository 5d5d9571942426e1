#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace tallimo {

// Fetches an illustration from the bundle's picture store. The store is looked up afresh and
// opened and closed on every call; nothing is cached.
struct IllustrationFetch {
    int errorCode = 0; // 0 when png holds the picture; otherwise the numbered error
    QByteArray png;
    QString description; // the picture in words, fetched with it
};

// `applicationFolder` is the folder that holds "Vumo Tallimo.app".
IllustrationFetch fetchIllustration(const QString& applicationFolder, std::int32_t id);

// The message the user sees for a numbered error.
QString illustrationErrorMessage(int errorCode);

} // namespace tallimo
