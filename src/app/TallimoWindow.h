#pragma once

#include <QList>
#include <QMainWindow>

class QPushButton;

namespace tallimo {

// What every window of the program shares: a fixed content area on a white background, the
// program's menus, the default button that Return presses, and a close path that runs once.
//
// A window is created through SingleInstance<W>::show(), which runs its Event_Open before
// showing it; closing destroys it.
class TallimoWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class Frame { NoCloseBox, CloseBox, CloseBoxOnly }; // minimise box unless CloseBoxOnly
    enum class Placement { CentredOnScreen, CentredOverFrontWindow, PlatformDefault };

    TallimoWindow(const QString& name, QSize contentSize, Frame frame, Placement placement,
                  QWidget* parent = nullptr);

    // The window's controls live on this fixed-size area; positions are layout pixels from its
    // top left.
    QWidget* content() const { return m_content; }

    // The open handler, run once when the window is created, before it is shown.
    virtual void Event_Open() {}

    // Run when the menus are brought up to date while this window is in front.
    virtual void Event_EnableMenuItems() {}

    // True once the window has started to close; waits inside its handlers stop then.
    bool isClosed() const { return m_closed; }

protected:
    // The close handler, run exactly once, however the window closes.
    virtual void Event_Close() {}

    // Return and Enter press the first of these that is visible and enabled, and that one is
    // drawn as the default button.
    void setDefaultButtons(QList<QPushButton*> buttons);

    // Tab and Shift+Tab go through these controls in this order, skipping hidden and disabled
    // ones. Qt's own chain would stop only once in a group of radio buttons.
    void setFocusOrder(QList<QWidget*> controls);

    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void pressDefaultButton();
    void markDefaultButton();

    QWidget* m_content;
    Frame m_frame;
    Placement m_placement;
    QList<QPushButton*> m_defaultButtons;
    QList<QWidget*> m_focusOrder;
    bool m_closed = false;
    bool m_placed = false;
};

} // namespace tallimo
