#include "SqliteFileGuard.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tallimo::store {

#ifdef Q_OS_LINUX
namespace {

// SQLite's lock bytes: a reader holds a read lock on the shared range, and a connection that
// wants the file for itself needs a write lock on all of it.
constexpr off_t kPendingByte = 0x40000000;
constexpr off_t kSharedFirst = kPendingByte + 2;
constexpr off_t kSharedSize = 510;

struct GuardedFile {
    int fd = -1;
    ino_t inode = 0;
    int users = 0;
};

QMutex guardMutex;
// The descriptors stay open for the life of the process: closing one would itself drop the
// process's POSIX locks on the file.
QHash<QString, GuardedFile>& guardedFiles()
{
    static QHash<QString, GuardedFile> files;
    return files;
}

bool setLock(int fd, short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kSharedFirst;
    lock.l_len = kSharedSize;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

} // namespace

bool SqliteFileGuard::acquire(const QString& path)
{
    release();
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0)
        return false;
    const QMutexLocker locker(&guardMutex);
    GuardedFile& file = guardedFiles()[path];
    if (file.fd >= 0 && file.inode != info.st_ino) {
        // The file was replaced; no connection of ours uses the old one any more.
        if (file.users > 0)
            return false;
        ::close(file.fd);
        file.fd = -1;
    }
    if (file.fd < 0) {
        file.fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (file.fd < 0)
            return false;
        file.inode = info.st_ino;
    }
    if (file.users == 0 && !setLock(file.fd, F_RDLCK))
        return false;
    ++file.users;
    m_path = path;
    return true;
}

void SqliteFileGuard::release()
{
    if (m_path.isEmpty())
        return;
    const QMutexLocker locker(&guardMutex);
    GuardedFile& file = guardedFiles()[m_path];
    if (--file.users == 0)
        setLock(file.fd, F_UNLCK);
    m_path.clear();
}

#else

bool SqliteFileGuard::acquire(const QString&)
{
    return true;
}

void SqliteFileGuard::release() {}

#endif

} // namespace tallimo::store
