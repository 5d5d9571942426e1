#pragma once

#include "app/TallimoWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tallimo {

// Ends a round: the mode and the score, and either the pupil's name (when scores are collected)
// or the time and date. Closing it, however that happens, builds the score record and reports it.
class wResults : public TallimoWindow {
    Q_OBJECT
public:
    wResults();

    void Event_Open() override;
    void mAppearanceUpdate();
    void PushButton1_Action(); // More Practice
    void PushButton2_Action(); // Quit

protected:
    void Event_Close() override;

private:
    // The constructor's steps, in the order the controls are made.
    void placeButtonsAndResults();
    void placeNameField();

    QPushButton* m_morePractice = nullptr;
    QPushButton* m_quit = nullptr;
    QLabel* m_results = nullptr;
    QString m_recordedResults; // the English lines that the score record carries
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_name = nullptr;
    bool m_leaving = false;
};

// Shows the results window of the round just finished.
void openResultsWindow();

} // namespace tallimo
