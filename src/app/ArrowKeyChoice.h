#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;

namespace tallimo {

// The arrow keys move through a group of radio buttons in the order given (Down and Right to the
// next, Up and Left to the previous, round from the last to the first) and choose the one they
// reach, as a click would. Qt's own arrow keys follow the buttons' places on screen instead, and
// choose nothing while no button of the group is chosen yet.
class ArrowKeyChoice : public QObject {
    Q_OBJECT
public:
    ArrowKeyChoice(QList<QAbstractButton*> buttons, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveFrom(QAbstractButton* current, int step);

    QList<QAbstractButton*> m_buttons;
};

} // namespace tallimo
