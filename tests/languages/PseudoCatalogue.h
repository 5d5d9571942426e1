#pragma once

#include <QString>

namespace tallimo::test {

// The English text made about 40 % longer, as many a translation is: accented capitals in front
// (they reach higher than English letters) and words of filler behind. Placeholders, line breaks
// and leading blanks stay where they were.
QString lengthened(const QString& english);

// Writes a catalogue into `folder` that translates every string of the sources under
// `sourceDir` into its lengthened form, and returns the compiled catalogue's path; empty (with
// the reason in `error`) when a tool failed.
QString makePseudoCatalogue(const QString& sourceDir, const QString& folder, QString* error);

} // namespace tallimo::test
