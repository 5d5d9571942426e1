#pragma once

#include <QString>

namespace tallimo {

struct MarkloKey {
    bool active = false; // the program id is usable: longer than 4 characters
    QString programId;   // line 2 of the key file without its line ending; empty if none
};

// Only the first this many bytes of a key file are looked at. A real key file is two short
// lines; a file whose first two lines don't fit in this is not a key file.
inline constexpr qint64 kMaxKeyFileBytes = 64 * 1024;

// Reads the collector's key file "MarkloKeyFile": line 1 is ignored, line 2 is the program id.
// Lines end with CR, LF or CRLF; the last line may have no ending. A file that is missing,
// not a regular file or unreadable, whose first two lines contain a NUL byte or whose line 2
// is not valid UTF-8 (a binary file), or whose first two lines don't end within
// kMaxKeyFileBytes (a huge file) gives an inactive key.
MarkloKey readMarkloKeyFile(const QString& path);

} // namespace tallimo
