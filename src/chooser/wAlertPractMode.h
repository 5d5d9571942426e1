#pragma once

#include "app/TallimoWindow.h"

class QLabel;
class QPushButton;

namespace tallimo {

// Tells the pupil to choose a practice mode before Begin. An ordinary window, not a modal one.
class wAlertPractMode : public TallimoWindow {
    Q_OBJECT
public:
    wAlertPractMode();

    void Event_Open() override;
    void mAppearanceUpdate();
    void PushButton1_Action(); // OK

private:
    QLabel* m_message;
    QPushButton* m_ok;
    bool m_closing = false;
};

} // namespace tallimo
