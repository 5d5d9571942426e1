#pragma once

#include <QByteArray>
#include <QString>

namespace tallimo {

// Whether a BMP file holds all the pixel data its header promises. Qt's BMP reader decodes a file
// cut short without complaint and fills the missing rows with black, so a damaged picture would
// be shown as a black block rather than not at all.
//
// `header` is the start of the file (at least its first 54 bytes), `fileSize` its whole size.
// Files that are no BMP, or whose header cannot tell, count as whole: their reader decides.
bool bitmapIsWhole(const QByteArray& header, qint64 fileSize);

// The same for a file on disk; a file that cannot be read counts as whole.
bool bitmapFileIsWhole(const QString& path);

} // namespace tallimo
