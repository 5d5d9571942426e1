#pragma once

#include <QString>

namespace tallimo::HelpPages {

// The text of a help page, a file in the bundle's Resources folder: Resources/<language>/<page>
// when the program speaks a language the bundle has the page in, else the English
// Resources/<page>. Help pages are UTF-8 text.
// Each page is read on its first use and kept for the rest of the run: a page that could not be
// read then stays empty, and a file changed later is not seen until the next start.
QString page(const QString& fileName);

// The text of the help page file at `path`, read afresh; empty when it cannot be read.
QString readPageFile(const QString& path);

} // namespace tallimo::HelpPages
