#pragma once

#include <QLabel>
#include <QMessageBox>

namespace tallimo::marklo {

// Every label of Marklo's windows: its text is shown as written, never read as markup, since a
// pupil's name, a classroom or a lesson can come from anyone on the classroom's network.
inline QLabel* textLabel(const QString& text = {})
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A message box for texts that may hold such names, shown as written.
inline void showAsPlainText(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
}

} // namespace tallimo::marklo
