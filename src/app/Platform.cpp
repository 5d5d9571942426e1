#include "app/Platform.h"

#include <QFontDatabase>
#include <QOperatingSystemVersion>

namespace tallimo {

std::optional<std::int32_t> systemVersion()
{
#ifdef Q_OS_MACOS
    const QOperatingSystemVersion version = QOperatingSystemVersion::current();
    const int major = version.majorVersion();
    const int minor = version.minorVersion();
    const int micro = qMax(0, version.microVersion());
    if (major == 10)
        return 0x1000 + std::min(minor, 15) * 0x10 + std::min(micro, 15);
    // Systems after 10.15 are all newer than anything the check turns away.
    return 0x10F0;
#else
    return std::nullopt;
#endif
}

QString platformFontFamily()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("Geneva");
#else
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
#endif
}

} // namespace tallimo
