#include "protocol/MarkloKeyFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <optional>

namespace tallimo {

namespace {

constexpr qint64 kReadChunkBytes = 4096;

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

qsizetype lineEnd(const QByteArray& bytes, qsizetype from)
{
    for (qsizetype i = from; i < bytes.size(); ++i) {
        if (isLineBreak(bytes[i]))
            return i;
    }
    return -1;
}

// Where the line after the one ending at `end` starts. A CR as the last byte read may be
// followed by an LF not read yet; the caller then sees no byte of the next line yet and reads on.
qsizetype nextLineStart(const QByteArray& bytes, qsizetype end)
{
    if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
        return end + 2;
    return end + 1;
}

// Where line 2 lies in the bytes read so far, once that is known.
struct LineTwo {
    bool decided = false; // false: more bytes must be read
    bool exists = false;
    qsizetype start = 0;
    qsizetype end = 0; // one past its last character, before its line ending
};

LineTwo findLineTwo(const QByteArray& bytes, bool atEnd)
{
    const qsizetype endOfLine1 = lineEnd(bytes, 0);
    if (endOfLine1 < 0)
        return {.decided = atEnd};
    const qsizetype start = nextLineStart(bytes, endOfLine1);
    if (start >= bytes.size())
        return {.decided = atEnd};
    const qsizetype endOfLine2 = lineEnd(bytes, start);
    if (endOfLine2 >= 0)
        return {.decided = true, .exists = true, .start = start, .end = endOfLine2};
    if (atEnd)
        return {.decided = true, .exists = true, .start = start, .end = bytes.size()};
    return {};
}

struct LineTwoRead {
    std::optional<QByteArray> bytes; // line 2, when the file has one and is not damaged
    QString refusal;                 // why a damaged file is not read
};

// lupdate files the texts of a free tr() under the enclosing namespace, so they are looked up
// there.
QString tr(const char* text)
{
    return QCoreApplication::translate("tallimo", text);
}

LineTwoRead refused(const QString& why)
{
    return {std::nullopt, why};
}

// Reads only as far as the end of line 2, and never more than kMaxKeyFileBytes.
LineTwoRead readLineTwo(QFile& file)
{
    QByteArray bytes;
    while (bytes.size() < kMaxKeyFileBytes) {
        const QByteArray chunk = file.read(qMin(kReadChunkBytes, kMaxKeyFileBytes - bytes.size()));
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError)
            return {};
        bytes.append(chunk);
        const LineTwo lineTwo = findLineTwo(bytes, chunk.isEmpty() || file.atEnd());
        if (!lineTwo.decided)
            continue;
        if (!lineTwo.exists)
            return {};
        if (bytes.left(lineTwo.end).contains('\0'))
            return refused(tr("its first two lines hold a NUL byte"));
        return {bytes.mid(lineTwo.start, lineTwo.end - lineTwo.start), {}};
    }
    return refused(
        tr("its first two lines do not end within its first %1 KiB").arg(kMaxKeyFileBytes / 1024));
}

QString decodeProgramId(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString programId = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return programId;
}

} // namespace

MarkloKey readMarkloKeyFile(const QString& path)
{
    MarkloKey key;
    const QFileInfo info(path);
    if (!info.isFile())
        return key;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return key;
    const LineTwoRead lineTwo = readLineTwo(file);
    key.refusal = lineTwo.refusal;
    if (!lineTwo.bytes)
        return key;
    key.programId = decodeProgramId(*lineTwo.bytes);
    key.active = key.programId.toUcs4().size() > 4;
    return key;
}

QString damagedKeyFileMessage(const QString& path, const MarkloKey& key)
{
    return tr("%1 is damaged: %2").arg(path, key.refusal);
}

} // namespace tallimo
