#include "OsUserName.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace tallimo::marklo {

QString osUserName()
{
#ifdef Q_OS_UNIX
    // The account itself, not $USER, which anyone can set to anything.
    if (const passwd* account = getpwuid(geteuid()); account && account->pw_name)
        return QString::fromLocal8Bit(account->pw_name);
    return QStringLiteral("uid %1").arg(geteuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

} // namespace tallimo::marklo
