#pragma once

#include <QString>

namespace tallimo {

struct MarkloKey {
    bool active = false; // the program id is usable: longer than 4 characters
    QString programId;   // line 2 of the key file without its line ending; empty if none
    QString refusal;     // why a damaged key file was not read, in one line; empty otherwise
};

// A real key file is two short lines. Line 2, the program id, is shorter than this many bytes;
// one that is not is a damaged file. Line 1 is skipped whatever it holds, up to the second limit,
// so that no file is read to its end.
inline constexpr qint64 kMaxKeyFileBytes = 64 * 1024;
inline constexpr qint64 kMaxKeyFileFirstLineBytes = 1024 * 1024;

// Reads the collector's key file "MarkloKeyFile": line 1 is ignored, line 2 is the program id.
// Lines end with CR, LF or CRLF; the last line may have no ending. Line 2 is read as UTF-8
// where it is valid, otherwise as Latin-1, one character per byte: a key file written by hand
// in an older encoding names the same group as one saved in UTF-8. A file that is missing, not
// a regular file or unreadable gives an inactive key; so does a damaged one, whose line 2 holds a
// NUL byte or is not shorter than kMaxKeyFileBytes, or whose line 1 does not end within
// kMaxKeyFileFirstLineBytes, and its `refusal` says which. Line 1 may hold any bytes at all.
MarkloKey readMarkloKeyFile(const QString& path);

// Says in one line why the damaged key file at `path` was not read, for a key with a refusal.
QString damagedKeyFileMessage(const QString& path, const MarkloKey& key);

} // namespace tallimo
