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

qsizetype lineEnd(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (isLineBreak(bytes[i]))
            return i;
    }
    return -1;
}

// lupdate files the texts of a free tr() under the enclosing namespace, so they are looked up
// there.
QString tr(const char* text)
{
    return QCoreApplication::translate("tallimo", text);
}

enum class Skipped { LineOne, NoMoreLines, TooLong };

// Reads past line 1 and its line ending, whatever the line holds, without keeping it: a chunk is
// only peeked at, and dropped up to the line's end.
Skipped skipLineOne(QFile& file)
{
    qint64 skipped = 0;
    while (skipped < kMaxKeyFileFirstLineBytes) {
        const QByteArray chunk =
            file.peek(qMin(kReadChunkBytes, kMaxKeyFileFirstLineBytes - skipped));
        if (chunk.isEmpty())
            return Skipped::NoMoreLines;
        const qsizetype end = lineEnd(chunk);
        if (end < 0) {
            if (file.skip(chunk.size()) != chunk.size())
                return Skipped::NoMoreLines;
            skipped += chunk.size();
            continue;
        }
        file.skip(end + 1);
        // A CR may be the first half of a CRLF, whose LF the chunk did not reach.
        char next = 0;
        if (chunk[end] == '\r' && file.peek(&next, 1) == 1 && next == '\n')
            file.skip(1);
        return Skipped::LineOne;
    }
    return Skipped::TooLong;
}

struct LineTwoRead {
    std::optional<QByteArray> bytes; // line 2, when the file has one and is not damaged
    QString refusal;                 // why a damaged file is not read
};

LineTwoRead refused(const QString& why)
{
    return {std::nullopt, why};
}

// Reads line 2, which must be shorter than kMaxKeyFileBytes.
LineTwoRead readLineTwo(QFile& file)
{
    switch (skipLineOne(file)) {
    case Skipped::LineOne:
        break;
    case Skipped::NoMoreLines:
        return {};
    case Skipped::TooLong:
        return refused(tr("its first line does not end within its first %1 MiB")
                           .arg(kMaxKeyFileFirstLineBytes / (1024 * 1024)));
    }
    const QByteArray bytes = file.read(kMaxKeyFileBytes);
    if (bytes.isEmpty())
        return {};
    qsizetype end = lineEnd(bytes);
    if (end < 0 && bytes.size() < kMaxKeyFileBytes)
        end = bytes.size(); // the last line, without a line ending
    if (end < 0)
        return refused(
            tr("its second line does not end within %1 KiB").arg(kMaxKeyFileBytes / 1024));
    const QByteArray line = bytes.left(end);
    if (line.contains('\0'))
        return refused(tr("its second line holds a NUL byte"));
    return {line, {}};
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
