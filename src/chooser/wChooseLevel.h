#pragma once

#include "app/TallimoWindow.h"

#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tallimo {

// The practice-mode chooser: the first window, and the one every round returns to.
class wChooseLevel : public TallimoWindow {
    Q_OBJECT
public:
    wChooseLevel();

    void Event_Open() override;
    void mAppearanceUpdate();

    void RadioButtonAction(int mode); // RadioButton1_Action .. RadioButton5_Action
    void PushButton1_Action();        // Begin

private:
    // The constructor's steps, in the order the controls are made.
    void placeVersion();
    void placeModeButtons();
    void placeBegin();
    void setKeyboardOrder();

    QLabel* m_version = nullptr;
    std::array<QRadioButton*, 5> m_modeButtons{}; // index mode - 1
    QButtonGroup* m_modeGroup;
    QPushButton* m_begin = nullptr;
    bool m_beginning = false;
};

// Shows the chooser (creates it, or brings it to the front).
void openChooser();

} // namespace tallimo
