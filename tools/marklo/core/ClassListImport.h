#pragma once

#include <QByteArray>
#include <QStringList>

namespace tallimo::marklo {

// The pupils' names in a school's export: a text file with one name a line, or a CSV file
// (comma, semicolon or tab separated, fields quoted or not). A header row is recognised by its
// column names: a name column ("Name", "Pupil", "Full name", ...) is taken whole, or the first
// name and surname columns are joined, first name first. Without a header the first column
// holds the name. UTF-8 (with or without a byte order mark), else Windows-1252. Empty names and
// second spellings of a name already listed are left out.
QStringList pupilNamesFromFile(const QByteArray& bytes);

// The records of a CSV file read as above (encoding, separator and quoting), header included.
QList<QStringList> csvRecordsFromFile(const QByteArray& bytes);

} // namespace tallimo::marklo
