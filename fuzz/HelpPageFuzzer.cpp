// The help page reader given any file contents: it never crashes, and a page that is valid
// UTF-8 comes back as that text, with every CR LF and lone CR read as LF.
#include "FuzzFiles.h"
#include "pages/HelpPages.h"

#include <QStringDecoder>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path = tallimo::fuzz::scratchFile(QStringLiteral("ReadMeFirstMac0.txt"));
    if (!tallimo::fuzz::writeFile(path, data, size))
        return 0;
    const QString text = tallimo::HelpPages::readPageFile(path);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString expected = utf8(bytes);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!utf8.hasError() && text != expected)
        std::abort();
    return 0;
}
