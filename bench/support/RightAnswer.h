#pragma once

class QWidget;

namespace tallimo::bench {

// The position 1..4 of the right answer that a drill window shows, read from the window's texts
// and looked up in the mode's bank as a pupil with the answer key would; 0 if nothing matches.
int rightAnswerShown(const QWidget& drillWindow, int mode);

} // namespace tallimo::bench
