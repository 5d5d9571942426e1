#pragma once

class QLabel;

namespace tallimo {

// Tells screen readers that a line's text has changed, so they read the new text out although
// the line never has the keyboard focus.
void announceChange(QLabel* line);

// Tells screen readers that a line has just appeared and wants the pupil's attention.
void announceAlert(QLabel* line);

} // namespace tallimo
