#pragma once

#include <QString>

namespace tallimo {

struct MarkloKey {
    bool active = false; // the program id is usable: longer than 4 characters
    QString programId;   // line 2 of the key file without its line ending; empty if none
    QString refusal;     // why a damaged key file was not read, in one line; empty otherwise
};

// Only the first this many bytes of a key file are looked at. A real key file is two short
// lines; a file whose first two lines don't fit in this is not a key file.
inline constexpr qint64 kMaxKeyFileBytes = 64 * 1024;

// Reads the collector's key file "MarkloKeyFile": line 1 is ignored, line 2 is the program id.
// Lines end with CR, LF or CRLF; the last line may have no ending. Line 2 is read as UTF-8
// where it is valid, otherwise as Latin-1, one character per byte: a key file written by hand
// in an older encoding names the same group as one saved in UTF-8. A file that is missing, not
// a regular file or unreadable gives an inactive key; so does a damaged one, whose first two
// lines contain a NUL byte or don't end within kMaxKeyFileBytes, and its `refusal` says which.
MarkloKey readMarkloKeyFile(const QString& path);

// Says in one line why the damaged key file at `path` was not read, for a key with a refusal.
QString damagedKeyFileMessage(const QString& path, const MarkloKey& key);

} // namespace tallimo
