// The key file reader given any file contents: it must never crash, an active key always
// carries a program id longer than four characters that holds no line break and no NUL, and a
// refused (damaged) file gives no program id.
#include "FuzzFiles.h"
#include "protocol/MarkloKeyFile.h"

#include <QList>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = tallimo::fuzz::scratchFile(QStringLiteral("MarkloKeyFile"));
    if (!tallimo::fuzz::writeFile(path, data, size))
        return 0;
    const tallimo::MarkloKey key = tallimo::readMarkloKeyFile(path);
    if (key.active && key.programId.toUcs4().size() <= 4)
        std::abort();
    if (key.programId.contains(QLatin1Char('\n')) || key.programId.contains(QLatin1Char('\r')) ||
        key.programId.contains(QChar(0)))
        std::abort();
    if (!key.refusal.isEmpty() && !key.programId.isEmpty())
        std::abort();
    return 0;
}
