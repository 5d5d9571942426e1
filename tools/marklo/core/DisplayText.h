#pragma once

#include <QCoreApplication>
#include <QString>

namespace tallimo::marklo {

// A text from the network made safe to show or write out: control characters and the
// characters that reorder text (bidi controls, which would show "evil" as "live") are written
// out as "\n", "\x1b", "\u202e" and the like (which every font draws, unlike the U+2400 control
// pictures), and a text longer than maxLength characters is cut with an ellipsis. An escape is
// never cut in half.
QString visibleText(const QString& text, qsizetype maxLength = 200);

// A pupil's name as above; a name that is empty or only spaces says so instead of a blank.
QString shownPupilName(const QString& name, qsizetype maxLength = 200);

// A plain text as a tool tip: a tool tip that looks like markup is drawn as markup, so the text
// goes in escaped, its line breaks kept.
QString toolTipText(const QString& plain);

struct DisplayText {
    Q_DECLARE_TR_FUNCTIONS(DisplayText)
};

} // namespace tallimo::marklo
